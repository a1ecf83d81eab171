package com.merrowdale.host;

import java.awt.Color;
import java.awt.GradientPaint;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import javax.swing.BorderFactory;
import javax.swing.JButton;

/** A rounded button like the game's own. */
final class GlossyButton extends JButton {
    private static final int CORNER = 22;
    private static final int LIP = 3;

    private final Color colour;

    GlossyButton(Color colour) {
        this.colour = colour;
        setContentAreaFilled(false);
        setFocusPainted(false);
        setBorder(BorderFactory.createEmptyBorder(9, 28, 9 + LIP, 28));
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D canvas = (Graphics2D)graphics.create();
        canvas.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        canvas.setColor(colour.darker());
        canvas.fillRoundRect(0, 0, getWidth(), getHeight(), CORNER, CORNER);
        Color face = getModel().isPressed() ? colour.darker() : colour;
        Color top = hasFocus() || getModel().isRollover() ? face.brighter() : face;
        canvas.setPaint(new GradientPaint(0, 0, top, 0, getHeight(), face));
        canvas.fillRoundRect(1, 1, getWidth() - 2, getHeight() - 1 - LIP, CORNER, CORNER);
        canvas.dispose();
        super.paintComponent(graphics);
    }
}
