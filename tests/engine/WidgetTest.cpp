/*
 * Drives buttons, scroll views and edit boxes with simulated touches and keys and checks pictures,
 * callbacks, offsets and text. The button tests run once for each kind of button, through the
 * common Button pointer. The edit box tests record the delegate's calls in order, so a key that
 * must do nothing shows up as a missing event. One test draws into an offscreen context and reads
 * pixels back.
 */
#include "WidgetFixture.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/OffscreenContext.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

constexpr Vec2 inside{50, 50};
// Off the 40 by 20 button but still within the 100 by 100 view.
constexpr Vec2 outside{50, 90};

/// Runs for a menu item and for a control button, each inside a scroll view that shows it.
class Buttons : public WidgetFixture, public testing::WithParamInterface<bool> {
protected:
    Buttons() {
        const auto callback = [this](Node* sender) {
            EXPECT_EQ(sender, button);
            ++taps;
            onTap();
        };
        view = ScrollView::create({100, 100});
        view->setScrollSize({100, 300});
        // A scroll view starts at the top of its content, so this brings the lowest 100 points,
        // where the button sits, into view.
        view->setOffset({});
        if (GetParam()) {
            auto* item = MenuItem::create("ok.png", "ok_press.png", callback);
            view->getContent()->addChild(Menu::create({item}));
            button = item;
        } else {
            auto* control = ControlButton::create("ok.png", "ok_press.png");
            control->setCallback(callback);
            view->getContent()->addChild(control);
            button = control;
        }
        button->setPosition(inside);
        scene->addChild(view);
    }

    ScrollView* view = nullptr;
    Button* button = nullptr;
    int taps = 0;
    // Read at the moment of the tap, so a test can replace it after construction.
    std::function<void()> onTap = [] {};
};

class Typing : public WidgetFixture, public EditBoxDelegate {
protected:
    Typing() {
        FileUtils::setResourceRoot(MERROWDALE_RESOURCES);
        box = EditBox::create({100, 30}, "plain.png");
        box->setPosition(inside);
        box->setDelegate(this);
        scene->addChild(box);
    }

    // The scene may outlive this part of the fixture, so the box must let go of the delegate
    // before the events are destroyed.
    ~Typing() override { box->setDelegate(nullptr); }

    void onEditingBegan(EditBox* /*box*/) override { events.emplace_back("began"); }
    void onEditingEnded(EditBox* /*box*/) override { events.emplace_back("ended"); }
    void onTextChanged(EditBox* /*box*/, const std::string& text) override { events.push_back(text); }
    void onReturn(EditBox* /*box*/) override { events.emplace_back("return"); }

    // Keeps the box alive for the destructor after a test has taken it out of the scene.
    RefPtr<EditBox> box;
    Keyboard& keyboard = Keyboard::shared();
    std::vector<std::string> events;
};

using Widgets = WidgetFixture;

} // namespace

TEST_P(Buttons, FireOnlyWhenTheFingerLiftsOnThem) {
    touch(Began, inside);
    EXPECT_EQ(button->getSpriteFrame(), frame("ok_press.png"));
    // A second finger must not fire a button that the first one holds.
    tap(inside, 1);
    touch(Moved, outside);
    EXPECT_EQ(button->getSpriteFrame(), frame("ok.png"));
    touch(Ended, outside);
    touch(Began, inside);
    touch(Cancelled, inside);
    EXPECT_EQ(taps, 0);

    // Sliding off and back on before lifting still counts as a tap.
    touch(Began, inside);
    touch(Moved, outside);
    touch(Moved, inside);
    touch(Ended, inside);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->getSpriteFrame(), frame("ok.png"));
}

TEST_P(Buttons, AreDeadWhenDisabledHiddenOrScrolledAwayEvenMidTouch) {
    button->setDisabledImage("dim.png");
    touch(Began, inside);
    button->setEnabled(false);
    touch(Ended, inside);
    EXPECT_EQ(button->getSpriteFrame(), frame("dim.png"));
    button->setEnabled(true);

    touch(Began, inside);
    view->setVisible(false);
    touch(Ended, inside);
    tap(inside);
    view->setVisible(true);

    // Lies above the view's visible 100 points, so the tap there must not count.
    button->setPosition(50, 150);
    tap({50, 150});
    EXPECT_EQ(taps, 0);
    // Drags the content down by 100, which brings the button from y 150 back to 50. It starts at x
    // 5, clear of the button.
    drag({5, 99}, {5, -1});
    tap(inside);
    EXPECT_EQ(taps, 1);
}

TEST_P(Buttons, SurviveLeavingTheSceneMidTouchAndInTheirCallback) {
    touch(Began, inside, 7);
    // The touch of finger 7 is never ended; leaving the scene alone has to release the button.
    view->removeFromParent();
    scene->addChild(view);
    EXPECT_FALSE(button->isHeld());

    // Takes the button out of the scene and runs the director while the button's own callback is
    // still going. The fixture has only plain pointers to the view and button, so they must not be
    // used after the first tap.
    onTap = [this] {
        view->removeFromParent();
        Director::shared().update(0);
    };
    tap(inside);
    tap(inside);
    EXPECT_EQ(taps, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Buttons, testing::Bool(),
                         [](const auto& info) { return info.param ? "MenuItem" : "ControlButton"; });

TEST_F(Widgets, AHeldButtonWithoutAPressedPictureDarkensAndShrinksWithItsCaption) {
    const OffscreenContext context(568, 384);
    auto* button = ControlButton::create("plain.png");
    button->setCaption(Sprite::create("plain.png"));
    button->setContentSize({200, 100});
    button->setAnchorPoint({0, 0});
    scene->addChild(button);
    // Image rows count from the top, so 384 - 50 is the row at height 50.
    const auto brightnessAt = [](int x) { return Director::shared().captureFrame().at(x, 384 - 50).r; };

    touch(Began, inside);
    // The button spans x 0 to 200, so black near both ends shows that it has shrunk towards its
    // middle.
    EXPECT_EQ(brightnessAt(2), 0);
    EXPECT_EQ(brightnessAt(197), 0);
    EXPECT_LT(brightnessAt(100), 230);
    // The caption covers x 80 to 120. The same brightness at 20 shows that caption and button
    // darken alike.
    EXPECT_EQ(brightnessAt(100), brightnessAt(20));
    // The shrinking is only drawn; the box keeps its size.
    EXPECT_EQ(button->getBoundingBox(), Rect(0, 0, 200, 100));
    touch(Ended, inside);
    EXPECT_EQ(brightnessAt(2), 255);
    // The context is destroyed before the fixture's destructor runs, so the director is shut down
    // here, while the context still exists.
    Director::shared().shutDown();
}

TEST_F(Widgets, ScrollingStopsAtTheContentsEdges) {
    auto* view = ScrollView::create({100, 100});
    view->setScrollSize({80, 250});
    scene->addChild(view);
    // 100 - 250 = -150 shows the top of the content.
    EXPECT_EQ(view->getOffset(), Vec2(0, -150));
    // Content 80 wide fits the view, so only the 20 points upwards count. The next drag would
    // reach 200 and stops at 0.
    drag(inside, {10, 70});
    EXPECT_EQ(view->getOffset(), Vec2(0, -130));
    drag(inside, {50, 380});
    EXPECT_EQ(view->getOffset(), Vec2(0, 0));
}

TEST_F(Typing, EditsWholeCharactersAtTheCaretUpToTheLimit) {
    box->setMaxLength(4);
    // Without focus the keys go nowhere, so no event is expected.
    keyboard.insertText("lost");
    tap(inside);
    // The line break is dropped, which leaves three characters.
    keyboard.insertText("aé\n🎉");
    keyboard.pressKey(Key::Left);
    keyboard.pressKey(Key::Backspace);
    // Only "xy" fits, as the limit counts characters and not bytes. The next insertion finds no
    // room and gives no event.
    keyboard.insertText("xyz");
    keyboard.insertText("full");
    keyboard.pressKey(Key::Home);
    // Does nothing at the start of the text; Delete then removes the "a".
    keyboard.pressKey(Key::Backspace);
    keyboard.pressKey(Key::Delete);
    keyboard.pressKey(Key::Return);
    EXPECT_THAT(events, ElementsAre("began", "aé🎉", "a🎉", "axy🎉", "xy🎉", "ended", "return"));
    EXPECT_EQ(keyboard.getFocus(), nullptr);
}

TEST_F(Typing, ATapPlacesTheCaretInScrolledTextAndLeavingEndsTheEditing) {
    box->setText(std::string(60, 'm'));
    tap({1, 50});
    keyboard.insertText("!");
    // The text is scrolled to its end, so the left edge shows a character far into it. The range
    // allows for the width of the font's letters.
    EXPECT_THAT(box->getText().find('!'), testing::AllOf(testing::Gt(45U), testing::Lt(58U)));

    tap(outside);
    EXPECT_FALSE(box->isEditing());
    tap(inside);
    box->removeFromParent();
    EXPECT_EQ(keyboard.getFocus(), nullptr);
}
