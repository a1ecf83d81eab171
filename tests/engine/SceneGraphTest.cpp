/*
 * Exercises the node tree and what hangs on it: timers, actions, touches, notifications and
 * keyboard focus. Most tests use probes that write each callback into one shared list, so that a
 * single comparison covers both what happened and in which order. A probe can also run a reaction
 * in the middle of a callback, which is how tests change the tree while it is being walked. Time
 * moves only by explicit steps of a thirtieth of a second or by direct updates.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageFixture.h"

namespace {

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;

/// Tells its owner of everything that happens to it.
class Probe final : public Layer {
public:
    ~Probe() override { tell("destroyed"); }

    void tick() { tell("tick"); }
    void tock(float /*seconds*/) { tell("tock"); }
    void onEnter() override {
        Layer::onEnter();
        tell("enter");
    }
    bool onTouchBegan(const Touch& /*touch*/) override {
        tell("began");
        return claims;
    }
    void onTouchEnded(const Touch& /*touch*/) override { tell("ended"); }
    void onTouchCancelled(const Touch& /*touch*/) override { tell("cancelled"); }

    // Shared, because probes left in the scene outlive the fixture's own members and still report
    // their destruction.
    std::shared_ptr<std::vector<std::string>> events;
    std::map<std::string, std::function<void()>> reactions;
    // The answer to a new touch. A probe that declines hears nothing more of that touch.
    bool claims = true;

private:
    void tell(const std::string& event) {
        // Taking the reaction out of the map makes it run once and keeps it alive while it runs.
        // It runs before the event is recorded, so whatever it causes comes earlier in the list.
        // The caller must keep the probe alive meanwhile, as its name is read afterwards.
        if (auto reaction = reactions.extract(event))
            reaction.mapped()();
        events->push_back(getName() + ' ' + event);
    }
};

class SceneGraph : public StageFixture {
protected:
    Probe* makeProbe(const std::string& name) {
        auto* probe = make<Probe>();
        probe->setName(name);
        probe->events = _events;
        return probe;
    }

    // Without a priority the probe gets no touches. The list is emptied at the end, so that
    // entering the scene does not show up in the tests.
    Probe* addProbe(const std::string& name, std::optional<int> touchPriority = {}) {
        Probe* probe = add(makeProbe(name));
        probe->setTouchPriority(touchPriority.value_or(0));
        probe->setTouchEnabled(touchPriority.has_value());
        _events->clear();
        return probe;
    }

    std::vector<std::string> takeEvents() { return std::exchange(*_events, {}); }

    void tap() {
        touches.dispatch(TouchPhase::Began, 0, {});
        touches.dispatch(TouchPhase::Ended, 0, {});
    }

    TouchDispatcher& touches = TouchDispatcher::shared();

private:
    std::shared_ptr<std::vector<std::string>> _events = std::make_shared<std::vector<std::string>>();
};

TEST_F(SceneGraph, SpacesFollowAnchorScaleAndClockwiseRotation) {
    Layer* layer = add(Layer::create(), {10, 0});
    layer->setScale(2);
    // The layer's position is its unscaled corner, so its centre is at (60, 25). Doubling 100 by
    // 50 about that centre puts the corner at (60 - 100, 25 - 50).
    EXPECT_EQ(layer->getBoundingBox(), Rect(-40, -25, 200, 100));

    Node* node = add(Node::create(), {50, 25}, layer);
    node->setContentSize({10, 4});
    node->setAnchorPoint({0, 0.5});
    node->setRotation(90);
    // The point lies 10 to the right of the anchor. Turned clockwise it points down, and scale 2
    // makes it 20, so it lands at (60, 25 - 20).
    EXPECT_LT((node->convertToWorldSpace({10, 2}) - Vec2(60, 5)).length(), 1e-4);
    // The node's height of 4 now spans x from 56 to 64.
    EXPECT_TRUE(node->containsWorldPoint({63, 6}));
    EXPECT_FALSE(node->containsWorldPoint({65, 6}));
    // A scale of zero cannot be inverted, so not even the point where everything collapses counts
    // as inside.
    layer->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({60, 25}));
}

TEST_F(SceneGraph, ChildrenMayChangeWhileTheyEnter) {
    Node* parent = Node::create();
    Probe* first = add(makeProbe("first"), {}, parent);
    Probe* second = add(makeProbe("second"), {}, parent);
    first->reactions["enter"] = [&] {
        second->removeFromParent();
        parent->addChild(makeProbe("third"));
    };
    add(parent);
    step();
    // The third probe enters inside the first one's reaction and so is listed before it. The
    // second is removed before its turn and never enters.
    EXPECT_THAT(takeEvents(), ElementsAre("third enter", "first enter", "second destroyed"));
}

TEST_F(SceneGraph, NullArgumentsAreLoggedAndIgnored) {
    Sprite* sprite = add(Sprite::create());
    scene->addChild(nullptr);
    scene->addChild(sprite);
    sprite->setSpriteFrame(nullptr);
    sprite->runAction(repeatForever(animate({})));
    sprite->runAction(sequence(Action(), hide()));
    step();
    // Five bad calls, five errors. The sequence still runs its valid step, which hides the sprite.
    EXPECT_EQ(takeErrors().size(), 5);
    EXPECT_EQ(scene->getChildCount(), 1);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(SceneGraph, RepeatingTimerKeepsItsPaceAndFiresOnceInALongFrame) {
    Probe* probe = addProbe("a");
    probe->schedule(&Probe::tick, 0.25F);
    step(299);
    // 299 frames are just under 10 seconds, so the 40th tick is still to come. The interval is 7.5
    // frames long; a timer that counted anew from each firing would take 8 and reach only 37.
    EXPECT_EQ(takeEvents().size(), 39);
    step();
    EXPECT_EQ(takeEvents().size(), 1);
    director.update(5);
    step();
    // The long frame spans twenty intervals but gives one tick, and the frame after it catches up
    // on none.
    EXPECT_EQ(takeEvents().size(), 1);

    probe->unschedule(&Probe::tick);
    // Waits one second, then fires once and repeats twice, a tenth of a second apart.
    probe->schedule(&Probe::tock, 0.1F, 2, 1);
    step(29);
    EXPECT_TRUE(takeEvents().empty());
    step(60);
    EXPECT_THAT(takeEvents(), ElementsAre("a tock", "a tock", "a tock"));
}

TEST_F(SceneGraph, TimersMayRescheduleThemselvesAndEndOthers) {
    Probe* a = addProbe("a");
    Probe* b = addProbe("b");
    a->scheduleOnce(&Probe::tick);
    b->scheduleOnce(&Probe::tick);
    a->reactions["tick"] = [&] {
        a->scheduleOnce(&Probe::tick);
        b->removeFromParent();
    };
    step();
    // The removed probe loses its tick although it was due in this same frame. The new timer waits
    // for a later frame.
    EXPECT_THAT(takeEvents(), ElementsAre("a tick", "b destroyed"));
    step(3);
    EXPECT_THAT(takeEvents(), ElementsAre("a tick"));
}

TEST_F(SceneGraph, NothingRunsOutsideTheSceneOrWhileTheDirectorIsPaused) {
    // The reference keeps the probe alive while it has no parent.
    const RefPtr<Probe> probe = makeProbe("a");
    probe->scheduleOnce(&Probe::tick, 1);
    probe->runAction(moveBy(2, {20, 0}));
    step(60);
    add(probe.get());

    // The 100 seconds pass during the pause and must not count. Only the last half second does,
    // which is a quarter of the move: 20 / 4 = 5. The one-second timer is therefore not due yet.
    Clock::useVirtualTime(0);
    director.update();
    director.pause();
    Clock::advance(100);
    director.resume();
    director.update();
    Clock::advance(0.5);
    director.update();
    EXPECT_EQ(probe->getPosition(), Vec2(5, 0));
    EXPECT_THAT(takeEvents(), ElementsAre("a enter"));
}

TEST_F(SceneGraph, SequencesCarryTimeOverAndSkipNoStep) {
    int calls = 0;
    // One action is run by two nodes, so neither may leave its progress in it.
    const Action action = sequence(moveTo(0.1F, {10, 0}), call([&] { ++calls; }),
                                   together(easeInOut(moveBy(1, {0, 8})), fadeOut(0.5F)), removeSelf());
    Node* early = add(Node::create());
    early->runAction(action);
    // The first move uses 0.1 seconds and passes on 0.25. A quarter of the way, the easing gives 2
    // * 0.25 * 0.25 = 0.125, and 0.125 of 8 is 1. The fade is at its half.
    director.update(0.35F);
    EXPECT_NEAR(early->getPositionY(), 1, 1e-4);
    EXPECT_NEAR(early->getOpacity(), 127, 1);

    const RefPtr<Node> late = add(Node::create());
    late->runAction(action);
    // One huge frame must still pass through each step, including the call and the removal.
    director.update(60);
    EXPECT_EQ(late->getPosition(), Vec2(10, 8));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene->getChildCount(), 0);
}

TEST_F(SceneGraph, AnActionThatRemovesItsNodeEndsThere) {
    Probe* probe = addProbe("a");
    // Neither the call after the removal nor another round may run.
    probe->runAction(repeatForever(sequence(removeSelf(), call([=] { probe->tick(); }))));
    step(2);
    EXPECT_THAT(takeEvents(), ElementsAre("a destroyed"));
}

TEST_F(SceneGraph, AnimationShowsEachFrameInTurnAndRestores) {
    const auto frame = [](int width) { return SpriteFrame::create(Texture::createFromImage(Image(width, 1))); };
    Sprite* sprite = add(Sprite::createWithFrame(frame(9)));
    sprite->runAction(animate({{frame(1), nullptr, frame(2)}, 2 * frameTime, 2, true}));
    std::vector<float> widths;
    for (int i = 0; i < 8; ++i) {
        step();
        widths.push_back(sprite->getContentSize().width);
    }
    // The null frame is left out. Each of the others lasts two steps, but the first reading comes
    // after one step is over, so width 1 shows only once at the start. The last step ends the
    // second round and restores width 9.
    EXPECT_THAT(widths, ElementsAre(1, 2, 2, 1, 1, 2, 2, 9));
}

TEST_F(SceneGraph, TouchesGoByPriorityUntilSwallowed) {
    Probe* back = addProbe("back", 0);
    addProbe("old", -5);
    Probe* front = addProbe("new", -5);
    front->claims = false;
    // Changing a priority in mid-touch must not reorder the touch under way.
    front->reactions["began"] = [&] { back->setTouchPriority(-9); };
    tap();
    // Lower numbers go first, and among equals the latest added. The old probe claims the touch,
    // which ends its way to the back.
    EXPECT_THAT(takeEvents(), ElementsAre("new began", "old began", "old ended"));

    // Registered as not swallowing, the back probe claims the touch and still lets it pass on.
    touches.addHandler(back, -9, false);
    touches.dispatch(TouchPhase::Began, 0, {});
    touches.cancelAllTouches();
    touches.dispatch(TouchPhase::Ended, 0, {});
    EXPECT_THAT(takeEvents(), ElementsAre("back began", "new began", "old began", "back cancelled", "old cancelled"));
}

TEST_F(SceneGraph, AHandlerMayRemoveItselfAndSendANewTouch) {
    addProbe("back", 0);
    Probe* front = addProbe("front", -1);
    front->reactions["ended"] = [&] {
        front->removeFromParent();
        drainAutoreleasePool();
        tap();
    };
    tap();
    // The second tap finds only the back probe and is over before the first is recorded. The
    // dispatcher must hold the front probe until its callback returns.
    EXPECT_THAT(takeEvents(), ElementsAre("front began", "back began", "back ended", "front ended", "front destroyed"));
}

TEST_F(SceneGraph, TouchesOnTheBlackBarsAreIgnored) {
    addProbe("a", 0);
    director.setFrameSize({400, 100});
    // Two pixels make a point and the left bar is 100 wide, giving x = (120 - 100) / 2 = 10.
    // Pixels count from the top, giving y = (100 - 10) / 2 = 45.
    EXPECT_EQ(director.toPoints({120, 10}), Vec2(10, 45));
    EXPECT_EQ(director.toPixels({10, 45}), Vec2(120, 10));
    director.handleTouch(TouchPhase::Began, 0, {90, 10});
    director.handleTouch(TouchPhase::Began, 1, {120, 10});
    // A touch that began on the stage still ends properly on a bar.
    director.handleTouch(TouchPhase::Ended, 1, {90, 10});
    EXPECT_THAT(takeEvents(), ElementsAre("a began", "a ended"));
}

TEST_F(SceneGraph, ObserversEndWithTheirOwnerEvenDuringAPost) {
    Probe* a = addProbe("a");
    Probe* b = addProbe("b");
    for (Probe* probe : {a, a, b})
        probe->observe("news", &Probe::tick);
    a->reactions["tick"] = [&] {
        scene->removeAllChildren();
        drainAutoreleasePool();
    };
    NotificationCenter::shared().post("other");
    NotificationCenter::shared().post("news");
    NotificationCenter::shared().post("news");
    // The first callback destroys everything, so neither the second registration of a nor that of
    // b may fire. The caller keeps a alive until its callback returns.
    EXPECT_THAT(takeEvents(), ElementsAre("b destroyed", "a tick", "a destroyed"));
}

TEST_F(SceneGraph, TypingEndsWithTheFocusedDelegate) {
    struct Field final : KeyboardDelegate {
        void onText(const std::string& utf8) override { text += utf8; }
        void onKey(Key /*key*/) override {}
        std::string text;
    };
    Keyboard& keyboard = Keyboard::shared();
    std::vector<bool> shown;
    keyboard.setVisibilityHandler([&](bool visible) { shown.push_back(visible); });
    auto field = std::make_unique<Field>();
    keyboard.setFocus(field.get());
    keyboard.insertText("é");
    EXPECT_EQ(field->text, "é");
    // Destroying the focused field gives up the focus and hides the keyboard, so the next text
    // goes nowhere.
    field.reset();
    keyboard.insertText("x");
    EXPECT_THAT(shown, ElementsAre(true, false));
    // The handler refers to a local vector and must not outlive the test.
    keyboard.setVisibilityHandler({});
}

} // namespace
