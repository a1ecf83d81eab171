package com.merrowdale.host;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Component;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Font;
import java.awt.GridLayout;
import java.awt.Rectangle;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import java.util.stream.IntStream;
import javax.swing.BorderFactory;
import javax.swing.Box;
import javax.swing.ButtonGroup;
import javax.swing.JCheckBox;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.JRadioButton;
import javax.swing.JScrollPane;
import javax.swing.JTextArea;
import javax.swing.JTextField;
import javax.swing.JToggleButton;
import javax.swing.KeyStroke;

/** One dialog in the game's colours. Only for Swing's thread. */
final class DialogWindow {
    private static final Color BLUE = new Color(0x2F6FD0);
    private static final Color CREAM = new Color(0xFFF6E0);
    private static final Color ORANGE = new Color(0xF28A1E);
    private static final Color INK = new Color(0x3A2C1E);
    private static final Font FONT = new Font("Quicksand", Font.BOLD, 16);
    private static final int TEXT_WIDTH = 420;
    private static final int TALLEST_PART = 260;
    private static final int GAP = 12;

    private final JDialog window = new JDialog();
    private final List<JToggleButton> choices = new ArrayList<>();
    private final JTextField field = new JTextField();
    private final Dialog dialog;
    private final Consumer<Dialog.Answer> answered;
    private JComponent firstFocus;

    DialogWindow(Dialog dialog, Consumer<Dialog.Answer> answered) {
        this.dialog = dialog;
        this.answered = answered;
        JPanel content = new JPanel(new BorderLayout());
        content.setBackground(CREAM);
        content.setBorder(BorderFactory.createLineBorder(BLUE, 4));
        content.add(heading(), BorderLayout.NORTH);
        content.add(buttons(), BorderLayout.SOUTH);
        content.add(body());
        window.setContentPane(content);
        window.setTitle(dialog.title().isEmpty() ? App.NAME : dialog.title());
        window.getRootPane().registerKeyboardAction(
            event -> answer(0), KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0), JComponent.WHEN_IN_FOCUSED_WINDOW);
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                answer(0);
            }
        });
    }

    void showOver(Rectangle game) {
        window.setResizable(false);
        window.setAlwaysOnTop(true);
        window.pack();
        window.setLocation(Math.max(0, (int)game.getCenterX() - window.getWidth() / 2),
                           Math.max(0, (int)game.getCenterY() - window.getHeight() / 2));
        firstFocus.requestFocusInWindow();
        window.setVisible(true);
    }

    private JComponent heading() {
        JLabel heading = styled(new JLabel(), dialog.title());
        heading.setText(dialog.title().isEmpty() ? App.NAME : dialog.title());
        heading.setFont(heading.getFont().deriveFont(22f));
        heading.setHorizontalAlignment(JLabel.CENTER);
        heading.setForeground(Color.WHITE);
        heading.setBackground(BLUE);
        heading.setPreferredSize(new Dimension(TEXT_WIDTH, 52));
        return heading;
    }

    private JComponent body() {
        Box body = Box.createVerticalBox();
        body.setBorder(BorderFactory.createEmptyBorder(GAP * 2, GAP * 2, 0, GAP * 2));
        JTextArea message = styled(new JTextArea(dialog.message()), dialog.message());
        message.setLineWrap(true);
        message.setWrapStyleWord(true);
        message.setFocusable(false);
        message.setEditable(false);
        message.setSize(TEXT_WIDTH, Short.MAX_VALUE);
        addPart(body, scrolling(message));
        if (!dialog.choices().isEmpty())
            addPart(body, scrolling(choiceList()));
        if (dialog.text() != null) {
            styled(field, "").setText(dialog.text());
            field.setBackground(Color.WHITE);
            field.setBorder(BorderFactory.createCompoundBorder(BorderFactory.createLineBorder(BLUE, 2),
                                                               BorderFactory.createEmptyBorder(6, 8, 6, 8)));
            field.setColumns(1);
            addPart(body, field);
            firstFocus = field;
        }
        return body;
    }

    private JComponent choiceList() {
        JPanel list = new JPanel(new GridLayout(0, 1));
        ButtonGroup group = new ButtonGroup();
        for (String caption : dialog.choices()) {
            JToggleButton choice = styled(dialog.pickSeveral() ? new JCheckBox() : new JRadioButton(), caption);
            choice.setText(caption);
            choice.setBackground(Color.WHITE);
            choice.setIconTextGap(GAP);
            choice.setSelected(dialog.startsPicked(choices.size()));
            if (!dialog.pickSeveral())
                group.add(choice);
            choices.add(choice);
            list.add(choice);
        }
        return list;
    }

    private JComponent buttons() {
        JPanel row = new JPanel(new FlowLayout(FlowLayout.CENTER, GAP, GAP));
        row.setOpaque(false);
        List<String> captions = dialog.buttons().isEmpty() ? List.of("OK") : dialog.buttons();
        for (int i = 0; i < captions.size(); ++i) {
            int index = i;
            GlossyButton button = styled(new GlossyButton(i == captions.size() - 1 ? ORANGE : BLUE), captions.get(i));
            button.setText(captions.get(i));
            button.setForeground(Color.WHITE);
            button.setOpaque(false);
            button.addActionListener(event -> answer(index));
            window.getRootPane().setDefaultButton(button);
            firstFocus = button;
            row.add(button);
        }
        return row;
    }

    private void answer(int button) {
        if (!window.isDisplayable())
            return;
        window.dispose();
        var picked = IntStream.range(0, choices.size()).filter(i -> choices.get(i).isSelected()).boxed().toList();
        answered.accept(new Dialog.Answer(button, picked, dialog.text() == null ? null : field.getText()));
    }

    private static void addPart(Box body, JComponent part) {
        part.setAlignmentX(Component.LEFT_ALIGNMENT);
        body.add(part);
        body.add(Box.createVerticalStrut(GAP));
    }

    private static JComponent scrolling(JComponent part) {
        JScrollPane pane =
            new JScrollPane(part, JScrollPane.VERTICAL_SCROLLBAR_AS_NEEDED, JScrollPane.HORIZONTAL_SCROLLBAR_NEVER);
        pane.setBorder(BorderFactory.createEmptyBorder());
        pane.getVerticalScrollBar().setUnitIncrement(GAP);
        pane.setPreferredSize(new Dimension(TEXT_WIDTH, Math.min(TALLEST_PART, part.getPreferredSize().height)));
        return pane;
    }

    /** To be called before the text is set: Swing would take an outside text that starts with a tag for HTML. */
    private static <T extends JComponent> T styled(T component, String text) {
        component.putClientProperty("html.disable", true);
        boolean drawable = FONT.canDisplayUpTo(text) < 0;
        component.setFont(drawable ? FONT : new Font(Font.DIALOG, FONT.getStyle(), FONT.getSize()));
        component.setForeground(INK);
        component.setBackground(CREAM);
        component.setOpaque(true);
        return component;
    }
}
