/*
 * Drives the paging layer, the vertical list and the radio menu with simulated touches, and reads
 * the outcome from positions, pictures and callbacks. Each widget has a fixture that builds it
 * inside the scene of WidgetFixture and records what it reports. Slides take time, so a test calls
 * settle before it looks at the page that a slide leads to. A last test reads a scene from text to
 * check that opacity is passed down.
 */
#include "CCExtensions/CCRadioMenu.h"
#include "CCExtensions/OpacityAwareNode.h"
#include "CCExtensions/SlideLayer.h"
#include "CCExtensions/SlideLayerAwareNode.h"
#include "CCExtensions/SlideLayerVertical.h"
#include "GameLayer.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/ControlButton.h"
#include "tests/engine/WidgetFixture.h"
#include "tests/support/JavaHost.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records the last word from the pager. It starts disabled, so a tile found enabled was switched
// on by the pager. face needs the child sprite that addTiles puts under faceTag.
struct Tile final : Node, SlideLayerAwareNode {
    void setEnabled(bool on) override { enabled = on; }
    [[nodiscard]] SpriteFrame* face() const { return getChildByTag<Sprite>(SlideLayer::faceTag)->getSpriteFrame(); }

    bool enabled = false;
};

class Pager : public WidgetFixture {
protected:
    // Screen points for the default layout. The pager's corner is at (80, 50), and the right arrow
    // sits 10 beyond its right edge at half its height.
    static constexpr Vec2 firstSlot{122, 134};
    static constexpr Vec2 secondSlot{220, 134};
    static constexpr Vec2 rightArrow{490, 150};

    Pager() {
        // Chosen before any sound is played, so the swipe sounds need no audio device.
        setenv("SDL_AUDIODRIVER", "none", 1);
        FileUtils::setResourceRoot(test::JavaHost::builtResources());
        FileUtils::setResourceFolder("asset/SD");
        screen = make<GameLayer>();
        scene->addChild(screen);
        pager = SlideLayer::create(80, 50, 400, 200);
        screen->addChild(pager);
    }

    void addTiles(int count) {
        while (count-- > 0) {
            Tile* tile = tiles.emplace_back(make<Tile>());
            // Tags go on counting over several calls, so a tag is the tile's index in tiles, and
            // recordTaps can report it.
            tile->setTag(static_cast<int>(tiles.size()) - 1);
            tile->addChild(Sprite::create("ok.png"), 0, SlideLayer::faceTag);
            pager->addChildNode(tile);
        }
    }

    void recordTaps(bool lockMode) {
        pager->setNodeButton([this](Node* node) { tapped.push_back(node->getTag()); }, "ok.png", "ok_press.png",
                             lockMode);
    }

    // The dots are the pager's direct children that are sprites, so the order of these names is
    // the order of the pages.
    [[nodiscard]] std::vector<std::string> dots() const {
        std::vector<std::string> names;
        for (Node* child : pager->getChildren())
            if (const auto* dot = dynamic_cast<Sprite*>(child))
                names.push_back(dot->getSpriteFrame()->getName());
        return names;
    }

    // Lets a slide run to its end; a check made earlier would meet tiles that are still moving.
    static void settle() {
        Director::shared().update(0);
        Director::shared().update(0.41F);
    }

    GameLayer* screen = nullptr;
    SlideLayer* pager = nullptr;
    std::vector<Tile*> tiles;
    std::vector<int> tapped;
};

class DragList : public WidgetFixture, public SlideCallbackDelegate {
protected:
    DragList() {
        list = SlideLayerVertical::create(0, 100, 200, 100);
        list->setSlideCallbackDelegate(this);
        // The list derives its own priority from this one, so it must be set before the list
        // enters the scene and registers for touches.
        list->setParenTouchPriority(-129);
        scene->addChild(list);
    }

    void reachBottom() override { ++bottoms; }

    // The height is given separately because a bare node has no size of its own.
    Node* addRow(float height) {
        Node* row = Node::create();
        list->addChildNode(row, height);
        return row;
    }

    SlideLayerVertical* list = nullptr;
    int bottoms = 0;
};

class RadioMenu : public WidgetFixture {
protected:
    static constexpr Vec2 tabs[] = {{50, 50}, {100, 50}, {150, 50}};
    // Lies well above the tabs, so a finger here is over none of them.
    static constexpr Vec2 nowhere{50, 200};

    RadioMenu() {
        menu = CCRadioMenu::create();
        for (int index = 0; index < 3; ++index) {
            // The index is copied into the lambda, because the loop variable is gone by the time a
            // tab is tapped.
            auto* item = MenuItem::create("ok.png", "ok_press.png", [=, this](Node*) { activated.push_back(index); });
            item->setPosition(tabs[index]);
            menu->addChild(item);
        }
        // Comes after the loop, since it needs the items to choose from.
        menu->setDefaultSelectedItem();
        scene->addChild(menu);
    }

    // One mark for each tab, X for the pressed picture, so X-- means that the first is chosen.
    [[nodiscard]] std::string looks() const {
        std::string marks;
        for (const MenuItem* item : menu->getItems())
            marks += item->getSpriteFrame() == frame("ok_press.png") ? 'X' : '-';
        return marks;
    }

    CCRadioMenu* menu = nullptr;
    std::vector<int> activated;
};

using FadingGroup = WidgetFixture;

} // namespace

TEST_F(Pager, FillsPagesFromTheTopRowAndEnablesOnlyThePageOnShow) {
    pager->setNode1Pos({100, 80});
    pager->setNodePerPageInX(3);
    pager->setNodePerPageInY(2);
    pager->setOffSetX(70.5F);
    pager->setOffSetY(60);
    addTiles(8);
    // The offset is multiplied before it is cut to a whole number: the second column is at 100 +
    // 70.5, cut to 170, and the third at 100 + 141 = 241. Cutting first would give 240.
    EXPECT_EQ(tiles[1]->getPosition(), Vec2(170, 140));
    EXPECT_EQ(tiles[5]->getPosition(), Vec2(241, 72));
    EXPECT_EQ(tiles[6]->getPosition(), Vec2(319, 140));
    EXPECT_TRUE(tiles[5]->enabled && !tiles[6]->enabled);
    pager->slideLeft();
    // No settle is needed here: tiles are switched as soon as the slide begins, not when it ends.
    EXPECT_TRUE(!tiles[5]->enabled && tiles[6]->enabled);
}

TEST_F(Pager, DotsAndArrowsComeWithTheSecondPageAndSurviveAnEmptiedFrameCache) {
    addTiles(4);
    // Four tiles fill a single page, so there is nowhere to slide to.
    pager->slideLeft();
    EXPECT_EQ(pager->getCurrentPage(), 0);
    EXPECT_THAT(dots(), IsEmpty());
    EXPECT_FALSE(screen->findByName("arrowright")->isVisible());

    addTiles(5);
    // Nine tiles at four to a page need three pages, the last holding one tile.
    EXPECT_THAT(dots(), ElementsAre("slidedot_press.png", "slidedot.png", "slidedot.png"));
    // From here on the dots must change their pictures without finding them in the cache.
    SpriteFrameCache::shared().removeAllFrames();
    std::vector<std::string> sounds;
    Audio::setEffectListener([&](const std::string& file) { sounds.push_back(file); });
    tap(rightArrow);
    // This tap falls into the slide begun by the first and is ignored: one page is turned and one
    // sound heard.
    tap(rightArrow);
    settle();
    Audio::setEffectListener({});
    EXPECT_THAT(dots(), ElementsAre("slidedot.png", "slidedot_press.png", "slidedot.png"));
    EXPECT_EQ(tiles[4]->convertToWorldSpace({}), firstSlot);
    EXPECT_THAT(sounds, ElementsAre("audio/effect/swipe.mp3"));

    // The arrow is still found in the screen after this, so it lives outside the pager and has to
    // be hidden when the pager goes.
    pager->removeFromParent();
    settle();
    tap(rightArrow);
    EXPECT_FALSE(screen->findByName("arrowright")->isVisible());
}

TEST_F(Pager, PagesOnASwipeOfMoreThanFiftyPointsWithLessDrift) {
    addTiles(5);
    // The page carries over from row to row. The third swipe is longer than its drift, 51 against
    // 50, yet does not turn the page, so the drift must be below 50 itself. The first and fifth
    // push beyond the first and last page.
    const std::pair<Vec2, int> swipes[] = {{{60, 0}, 0},   {{-50, 0}, 0}, {{-51, 50}, 0},
                                           {{-51, 49}, 1}, {{-60, 0}, 1}, {{51, -49}, 0}};
    for (const auto& [distance, page] : swipes) {
        drag(secondSlot, secondSlot + distance);
        settle();
        EXPECT_EQ(pager->getCurrentPage(), page) << distance.x << ',' << distance.y;
    }
}

TEST_F(Pager, ReportsTapsOnlyOnThePageAtRestAndOnShow) {
    pager->setOffSetX(80);
    // Puts the first tile of the second page at 122 + 328 = 450, inside the view that ends at 480.
    pager->setSlideMove(328);
    addTiles(5);
    recordTaps(false);
    tap({202, 134});
    tap({450, 134}); // The next page peeps into the view here.
    drag({282, 134}, {202, 134});
    // The drag has just started a slide, so this tap must be lost; the same tap after settle
    // reports tile 4.
    tap(firstSlot);
    settle();
    tap(firstSlot);
    pager->setVisible(false);
    tap(firstSlot);
    EXPECT_THAT(tapped, ElementsAre(1, 4));
    // Without lock mode no tile keeps the pressed picture, not even one whose tap was cut off by a
    // slide.
    for (const Tile* tile : tiles)
        EXPECT_EQ(tile->face(), frame("ok.png"));
}

TEST_F(Pager, InLockModeTheLastTappedCellStaysPressed) {
    pager->setNodePositionType(SlideLayer::NodePositionType::Corner);
    addTiles(2);
    recordTaps(true);
    // With Corner the slot marks a tile's lower left corner, so a point 90 to the right and 100
    // above it still hits the first tile.
    tap(firstSlot + Vec2(90, 100));
    EXPECT_EQ(tiles[0]->face(), frame("ok_press.png"));
    tap(secondSlot + Vec2(5, 5));
    EXPECT_EQ(tiles[0]->face(), frame("ok.png"));
    EXPECT_EQ(tiles[1]->face(), frame("ok_press.png"));
    EXPECT_THAT(tapped, ElementsAre(0, 1));
}

TEST_F(Pager, PassesTapsButNotSwipesToWhatLiesBelow) {
    int taps = 0;
    auto* below = ControlButton::create("ok.png");
    below->setPosition(secondSlot);
    below->setCallback([&](Node*) { ++taps; });
    screen->addChild(below);
    // The pager takes the touch even though it holds no tiles.
    tap(secondSlot);
    EXPECT_EQ(taps, 0);

    pager->setPassTouchEnable(true);
    tap(secondSlot);
    // Ends on the button but is a swipe, so the count stays at the one tap before it.
    drag(firstSlot, secondSlot);
    EXPECT_EQ(taps, 1);
}

TEST_F(DragList, FollowsTheFingerToItsEndAndThenAsksForMore) {
    const Node* row = addRow(150);
    EXPECT_EQ(TouchDispatcher::shared().getPriority(list), -132);
    // Starts at y 50, below the list, which covers 100 to 200, and must not move anything. The
    // row's later place, 59, is the length of the second drag alone.
    drag({50, 50}, {50, 90});
    drag({50, 110}, {50, 169});
    EXPECT_EQ(row->convertToWorldSpace({}).y, 59);
    EXPECT_EQ(bottoms, 0);
    // The list is already at its end, so this drag leaves the row in place and asks for more
    // instead.
    drag({50, 110}, {50, 111});
    EXPECT_EQ(row->convertToWorldSpace({}).y, 59);
    EXPECT_EQ(bottoms, 1);

    list->cleanAllChildNode();
    // A row of 60 does not fill the view of 100, so neither drag moves it, and the two together
    // ask for more only once.
    row = addRow(60);
    drag({50, 110}, {50, 115});
    drag({50, 190}, {50, 140});
    EXPECT_EQ(row->convertToWorldSpace({}).y, 0);
    EXPECT_EQ(bottoms, 2);
}

TEST_F(RadioMenu, ChoosesTheLastTabThatTheFingerMovedOver) {
    touch(Began, tabs[1]);
    touch(Moved, tabs[2]);
    touch(Moved, nowhere);
    // While the finger is down, the selected item is the last tab it was over, even once it has
    // left all of them.
    EXPECT_EQ(menu->getSelectedItem(), menu->getItems()[2]);
    touch(Ended, nowhere);
    EXPECT_EQ(looks(), "--X");
    // The selected item lasts only as long as the touch; afterwards the pressed picture alone
    // shows the choice.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // Tapping the tab already chosen runs its action again.
    tap(tabs[2]);
    EXPECT_EQ(looks(), "--X");
    EXPECT_THAT(activated, ElementsAre(2, 2));
}

TEST_F(RadioMenu, ATouchThatComesToNothingLeavesTheChoiceShown) {
    for (const Vec2 start : {tabs[0], tabs[1]}) {
        touch(Began, start);
        touch(Cancelled, start);
        EXPECT_EQ(looks(), "X--");
        touch(Began, start);
        // The touch ends over another tab without a move there first, which activates neither tab
        // and puts the old choice back.
        touch(Ended, tabs[2]);
        EXPECT_EQ(looks(), "X--");
    }
    touch(Began, tabs[1]);
    // Leaving the scene in the middle of a touch counts as a cancel.
    menu->removeFromParent();
    EXPECT_EQ(looks(), "X--");
    EXPECT_THAT(activated, IsEmpty());

    // No touch has begun, so the menu reports a failed assertion, which is read from the log here.
    menu->onTouchEnded({});
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("Assert error")));
}

TEST_F(FadingGroup, TheOpacityInASceneFileReachesEveryDescendant) {
    // Must come before the read, which finds the loader by the class name. The sprite lies one
    // plain node deeper, so the value has to pass through a node that names no opacity.
    GameLayer::registerLoader("OpacityAwareNode", OpacityAwareNodeLoader());
    const Node* root = SceneReader::read(
        R"(<scene class="OpacityAwareNode" type="node" opacity="9"><node><sprite name="deep"/></node></scene>)", "Test",
        nullptr, {});
    EXPECT_EQ(root->findByName("deep")->getOpacity(), 9);
}
