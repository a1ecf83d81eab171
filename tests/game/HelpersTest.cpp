/*
 * Checks time texts, labels, strokes, fallback pictures, animations, number rows, web pictures and
 * sounds through their public calls. Apart from the time texts, the tests share a fixture that
 * runs an empty scene and moves the Director's clock by hand, so animations advance only when a
 * test says so. Many pictures differ only in width, and the width then tells which one is on show:
 * useOnlyFrames hands the widths out, and play collects them through watch. The resource root, the
 * frame cache and the effect listener are shared state, so a listener that captures a local must
 * be removed before the test returns.
 */
#include "CCExtensions/AnimateHelper.h"
#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/NumberLayer.h"
#include "CCExtensions/URLSprite.h"
#include "GameLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "tests/services/Installation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;
using MobileGame::AnimateHelper;
using MobileGame::NumberLayer;
using MobileGame::URLSprite;

namespace {

/// Two buttons, one declared with the click and one without.
class TwoButtons final : public GameLayer {
public:
    TwoButtons() {
        // Each action plays a number of its own, so the list of files heard shows which button
        // acted and what came before it.
        onMenu(
            "heard", [] { MediaUtils::playSoundNum(1); }, Sound::Click);
        onMenu("silent", [] { MediaUtils::playSoundNum(2); });
    }
    // Looks the action up by its selector and calls it with a null sender, so an action tested
    // this way must not rely on its sender.
    void tap(const std::string& selector) { onResolveCCBCCMenuItemSelector(selector)(nullptr); }
};

// Builds a binary PPM image: a text header, then three bytes of 0xFF for each pixel, which makes
// it white. A width of 20 with the default height gives 20 * 10 * 3 = 600 bytes after the header.
std::string picture(int width, int height = 10) {
    return fmt::format("P6 {} {} 255\n", width, height) + std::string(3UL * width * height, '\xff');
}

class Helpers : public Test {
protected:
    // The update of zero seconds lets the Director work on the scene once before the test body,
    // without spending any animation time.
    Helpers() {
        FileUtils::setResourceFolder("asset/SD");
        Director::shared().runScene(scene);
        Director::shared().update(0);
    }
    // The body runs before the members are destroyed, so the engine shuts down while the scene
    // reference, the installation and the log still exist.
    ~Helpers() override { Director::shared().shutDown(); }

    /// Hides the packaged art, and gives a frame of each name a width of its own: 1, 2, 3 and so on.
    void useOnlyFrames(const std::vector<std::string>& names) const {
        // Moving the resource root is what hides the packaged art, so a test that needs that art
        // must not call this.
        FileUtils::setResourceRoot(installation.folder.path());
        // Counting starts from 1 in the loop because 0 is the width of a sprite without a picture.
        int width = 0;
        for (const std::string& name : names)
            SpriteFrameCache::shared().addFrame(name, SpriteFrame::create(Texture::createFromBytes(picture(++width))));
    }

    /// What `look` gives as the seconds pass, without repeats.
    template <class Look>
    static auto watch(float seconds, const Look& look) {
        constexpr float frame = 0.01F;
        // The look before the first update is kept as well. Only a value equal to the last one
        // kept is dropped, so one that comes back later is listed again, as in 0, 2, 1, 2, 1.
        std::vector seen{look()};
        for (int step = 0; step < static_cast<int>(seconds / frame); ++step) {
            Director::shared().update(frame);
            // When the value has changed, look is called a second time, so it must have no side
            // effects.
            if (look() != seen.back())
                seen.push_back(look());
        }
        return seen;
    }

    /// The widths that an empty sprite goes through.
    std::vector<float> play(const engine::Action& animation) const {
        // The sprite starts without a picture, which is why the expected lists begin with 0. An
        // animation longer than the three seconds watched would lose its last frames from the
        // list.
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(animation);
        return watch(3, [sprite] { return sprite->getContentSize().width; });
    }

    static TrueTypeLabel* label(const std::string& text, Size box) {
        return CommonUtils::createLabel(text, box, "Arial", 13, colors::white, 1, colors::black, TextAlignment::Left);
    }

    test::LogCapture log;
    test::Installation installation;
    RefPtr<Scene> scene = Scene::create();
};

TEST(HelperTexts, TimesAndReplacements) {
    const auto time = [](int seconds) {
        return CommonUtils::getFormatedTime(seconds, "%dd %s:%s", "%s:%s:%s", "%s:%s");
    };
    // The largest unit present picks the format: 2 * 86400 + 3660 seconds are 2 days, 1 hour and 1
    // minute, and the day format has no place for seconds. When the day and hour formats are
    // empty, 86461 seconds fall through to the minute format and the day is dropped. Type A shows
    // a clock up to exactly 24 hours and then rounds up, so 86401 seconds are already 2 days. Type
    // B lets its hours run past 24: 360061 seconds are 100:01:01.
    const std::pair<std::string, const char*> cases[] = {
        {time(2 * 86400 + 3660), "2d 01:01"},
        {time(3600), "01:00:00"},
        {time(59), "00:59"},
        {time(0), ""},
        {time(-70), ""},
        {CommonUtils::getFormatedTime(86400 + 61, "", "", "%sm %ss"), "01m 01s"},
        {CommonUtils::getFormatedTimeForTypeA(86400), " 24:00:00 "},
        {CommonUtils::getFormatedTimeForTypeA(86401), " 2 Days"},
        {CommonUtils::getFormatedTimeForTypeA(2 * 86400), " 2 Days"},
        {CommonUtils::getFormatedTimeForTypeA(-1), " Times Up! "},
        {CommonUtils::getFormatedTimeForTypeB(-5, "%s"), "00:00:00"},
        {CommonUtils::getFormatedTimeForTypeB(360061, "in %s"), "in 100:01:01"},
        {CommonUtils::getFormatedTimeForTypeB(5, ""), ""},
        {CommonUtils::replaceString("a-a", "a", "aa"), "aa-aa"},
        {CommonUtils::replaceString("a", "", "b"), "a"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Helpers, LabelsAreShortenedByWholeCharactersUntilTheyFit) {
    // An é takes two bytes in UTF-8, so a cut by bytes could leave half a character, which this
    // pattern of whole ones would not match.
    const TrueTypeLabel* shortened = label("éééé éééé éééé éééé", {60, 20});
    EXPECT_THAT(shortened->getString(), MatchesRegex("éééé (é)*\\.\\."));
    EXPECT_EQ(shortened->getLineCount(), 1);
    // Nothing fits a box of 1 by 1, so shortening has to stop somewhere: the long text ends as one
    // letter, a space and the dots, while a text of three characters is kept.
    EXPECT_EQ(label("a b c d e f", {1, 1})->getString(), "a ..");
    EXPECT_EQ(label("a b", {1, 1})->getString(), "a b");
    // A box lower than the line is no reason to shorten a text that fits in width.
    EXPECT_EQ(label("One low line", {200, 5})->getString(), "One low line");
}

TEST_F(Helpers, AStrokeSurroundsItsNodeAndLeavesItAsItWas) {
    Sprite* sprite = Sprite::createWithTexture(Texture::createFromBytes(picture(20)));
    sprite->setPosition(7, 8);
    sprite->setAnchorPoint({0, 1});
    const RenderTexture* stroke = CommonUtils::createStroke(sprite, 2, colors::black);
    // A stroke of 2 adds 2 on every side of the 20 by 10 picture: 24 by 14, starting at -2.
    EXPECT_EQ(stroke->getBoundingBox(), Rect(-2, -2, 24, 14));
    // With the anchor at the top left, the box starts at x 7 and y 8 - 10 = -2. It would differ if
    // the position or the anchor had not been put back.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(7, -2, 20, 10));
    EXPECT_EQ(sprite->getColor(), colors::white);
}

TEST_F(Helpers, MissingFramesFallBack) {
    // The widths are 1 to 4 in this order. The last name carries the writable folder, so width 4
    // means the frame was looked up under the full path and width 3 under the bare name.
    useOnlyFrames({"rewardgift4.png", "thunderbox4.png", "a.png", FileUtils::writableFolder() + "a.png"});
    EXPECT_EQ(CommonUtils::getItemSprite(ItemType::Coins, 0)->getContentSize().width, 1);
    EXPECT_EQ(CommonUtils::getItemSprite(ItemType::Power, 100000)->getContentSize().width, 2);

    Sprite* sprite = Sprite::create();
    CommonUtils::spriteSetSpriteFrame(sprite, "none.png", "a.png");
    EXPECT_EQ(sprite->getContentSize().width, 3);
    CommonUtils::spriteSetTextureFromName(sprite, "a.png", "", true);
    // Neither name exists, so the sprite keeps the picture it had, and the empty error log shows
    // that a missing frame is not reported as an error.
    CommonUtils::spriteSetTexture(sprite, "none.png", "neither.png");
    EXPECT_EQ(sprite->getContentSize().width, 4);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Helpers, ARoomWhosePackHasNotArrivedFallsBackOnItsPackagedArt) {
    // Loading succeeds although the next line finds no version 2 of this room. useOnlyFrames is
    // left out here because the packaged art has to stay visible.
    EXPECT_TRUE(CommonUtils::addRoomImgPlistToCache(false, 151001, 2));
    EXPECT_FALSE(CommonUtils::checkImgOfRoomVersion(151001, 2));
    EXPECT_FALSE(CommonUtils::addRoomImgPlistToCache(true, 151001, 1));
    EXPECT_FALSE(CommonUtils::addRoomPlistToCache(true, 152000));
}

TEST_F(Helpers, AnimationsShowTheirFramesInOrderAndSkipMissingOnes) {
    useOnlyFrames({"Pattern_1.png", "Pattern_2.png", "Pattern_4.png"});
    // Widths 2 and 3 belong to Pattern_2 and Pattern_4: Pattern_3 is missing and passed over, and
    // with 1 as the first number Pattern_1 is not shown.
    EXPECT_THAT(play(AnimateHelper::createAnimateWithMultiFile("Pattern_%d.png", 1, 4)), ElementsAre(0, 2, 3));
    // Counts down from 2 to 1 and, with two loops, does so twice.
    EXPECT_THAT(play(AnimateHelper::createReverseAnimateWithMultiFile("Pattern_%d.png", 2, {.loops = 2})),
                ElementsAre(0, 2, 1, 2, 1));
    EXPECT_FLOAT_EQ(CommonUtils::createPatternAnimationFromList({4, 1}).getDuration(), 1.6F);
    EXPECT_FALSE(CommonUtils::createPatternAnimationFromList({}));

    using KTTemplate::utils::CAnimationUtil;
    // Files are used here instead of cached frames, and f02.png is left out on purpose. Unlike the
    // call above, this one does show the picture of its first number.
    installation.folder.write("f01.png", picture(7));
    installation.folder.write("f03.png", picture(9));
    EXPECT_THAT(play(CAnimationUtil::CreateAnimateWithMultiFile("f%02d.png", 1, 3, 0.1F)), ElementsAre(0, 7, 9));
    // The test writes no sheet.plist; widths 1 and 2 are those of the frames that useOnlyFrames
    // put in the cache.
    EXPECT_THAT(play(CAnimationUtil::CreateAnimateWithPlist("sheet.plist", "Pattern_%d.png", 1, 2, 0.1F)),
                ElementsAre(0, 1, 2));
    // A first number above the last leaves no frames, and the result is an empty action that tests
    // as false.
    EXPECT_FALSE(CAnimationUtil::CreateAnimateWithMultiFile("f%02d.png", 3, 1, 0.1F));
    // The picture is 9 by 10, so cells of 4 by 5 fit twice across and twice down. The 99 frames
    // asked for shrink to those 4, which last 0.4 seconds.
    EXPECT_FLOAT_EQ(AnimateHelper::createAnimate("f03.png", 99, {4, 5}).getDuration(), 0.4F) << "two by two cells";
}

TEST_F(Helpers, NumbersAreGroupedAndCentred) {
    useOnlyFrames({"1.png", "2.png", "3.png", "Comma.png", "Dot.png"});
    // Turns the row back into text by using each child's width as an index: 1 to 3 are the digits,
    // 4 the comma and 5 the dot. The order of the names above must match this string.
    const auto shown = [](const char* format, double value, bool commas) {
        std::string text;
        for (const Node* sprite : NumberLayer::create("%s.png", format, value, commas)->getChildren())
            text += " 123,."[static_cast<int>(sprite->getContentSize().width)];
        return text;
    };
    EXPECT_EQ(shown("%1.0f", 1231231, true), "1,231,231");
    // The minus here and the dollar sign below have no frame and leave no child in the row.
    EXPECT_EQ(shown("%1.0f", -123, true), "123");
    EXPECT_EQ(shown("%1.0f", 1231, false), "1231");
    // Commas group the whole part only; the four decimals stay together.
    EXPECT_EQ(shown("$%.4f", 1231.1231, true), "1,231.1231");

    const NumberLayer* number = NumberLayer::create("%s.png", "%1.0f", 13, true, 1);
    // Taken as the centres of pictures 1 and 3 wide, -3.5 and 2.5 put the ends of the row at -4
    // and 4, so it is balanced around zero.
    EXPECT_EQ(number->getChildByTag(1)->getPosition(), Vec2(-3.5, 0));
    EXPECT_EQ(number->getChildByTag(2)->getPosition(), Vec2(2.5, 0));
}

TEST_F(Helpers, NumberTransitionsEndExactlyOnTheLatestTarget) {
    NumberLayer* number = NumberLayer::create("%s.png", "%1.0f", 100);
    scene->addChild(number);
    const auto displayed = [number] { return number->getDisplayNumber(); };

    number->setNumberWithRandomTransition(7);
    // Replaces the transition to 7 before any time has passed; were both running, the values would
    // not fall steadily to 30.
    number->setNumberWithTransition(30);
    const std::vector<double> counted = watch(8, displayed);
    // These are the value before the first update and 30 changes after it.
    EXPECT_THAT(counted, SizeIs(31));
    EXPECT_TRUE(std::ranges::is_sorted(counted, std::greater()));
    EXPECT_EQ(counted.back(), 30);

    number->setNumberWithRandomTransition(500);
    // For 6.5 seconds the random values stay at or below the old 30, and the target 500 appears
    // only within the next 0.2 seconds.
    EXPECT_THAT(watch(6.5F, displayed), AllOf(Each(Le(30)), SizeIs(Gt(20))));
    EXPECT_EQ(watch(0.2F, displayed).back(), 500);
}

TEST_F(Helpers, AWebPictureIsFetchedOnceFromItsOwnPort) {
    test::LoopbackServer server;
    server.enqueue(test::HttpResponse::ok("no picture"));
    server.enqueue(test::HttpResponse::ok(picture(40)));
    const std::string url = server.url("/art.png?size=2");
    // The first answer is not an image, so no sprite comes back. The failure must not be
    // remembered, or the next call would not reach the real picture.
    EXPECT_EQ(URLSprite::createWithUrl(url), nullptr);
    const URLSprite* fitted = URLSprite::createWithUrl(url, 10);
    ASSERT_NE(fitted, nullptr);
    // A picture 40 wide shrinks to 10, a scale of 0.25, while a limit of 50 does not enlarge it.
    EXPECT_EQ(fitted->getScale(), 0.25F);
    EXPECT_EQ(URLSprite::createWithUrl(url, 50)->getScale(), 1);
    // Three sprites were asked for, but only two requests arrived: the third used the picture
    // already fetched. The query string must reach the server intact.
    EXPECT_THAT(server.requests(), AllOf(SizeIs(2), Each(Field(&test::HttpRequest::target, "/art.png?size=2"))));

    // A dead port, a malformed address and an empty one all end in a null sprite.
    for (const std::string& broken :
         {test::LoopbackServer::deadUrl("/a.png"), std::string("http://[:x"), std::string()})
        EXPECT_EQ(URLSprite::createWithUrl(broken), nullptr) << broken;
}

TEST_F(Helpers, SoundsFollowThePlayersSettings) {
    std::vector<std::string> heard;
    Audio::setEffectListener([&heard](const std::string& file) { heard.push_back(file); });
    // Sound and music are set to opposite values in both rounds, so a setting that governed the
    // wrong kind would show.
    for (const bool sound : {false, true}) {
        UserUtils::setSound(sound);
        UserUtils::setBGM(!sound);
        MediaUtils::playEffect("");
        MediaUtils::playEffect("click.mp3");
        MediaUtils::playSoundNum(75);
        MediaUtils::playBgm("outside_rooms.mp3");
        EXPECT_EQ(Audio::currentMusic(), sound ? "" : "audio/bgm/outside_rooms.mp3");
        // Without this stop, music from the first round could still be current in the second,
        // where none is expected.
        MediaUtils::stopAllBgmAndEffect();
    }
    // The listener holds a reference to the local list, so it is removed before the test ends.
    Audio::setEffectListener(nullptr);
    Audio::shutDown();
    // Only the round with sound on adds to the list, and the empty effect name adds nothing even
    // then.
    EXPECT_THAT(heard, ElementsAre("audio/effect/click.mp3", "audio/human_sound/char_num/75.mp3"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Helpers, AButtonDeclaredWithTheClickClicksBeforeItActs) {
    std::vector<std::string> heard;
    Audio::setEffectListener([&heard](const std::string& file) { heard.push_back(file); });
    UserUtils::setSound(true);
    const RefPtr<TwoButtons> buttons = make<TwoButtons>();
    // The silent button goes first, so a click added to it by mistake would stand at the head of
    // the list.
    buttons->tap("silent");
    buttons->tap("heard");
    Audio::setEffectListener(nullptr);
    Audio::shutDown();
    EXPECT_THAT(heard, ElementsAre("audio/human_sound/char_num/2.mp3", "audio/effect/click.mp3",
                                   "audio/human_sound/char_num/1.mp3"));
}

} // namespace
