/*
 * Drives the client's bridges to Java and checks what reaches the other side: addresses opened,
 * lines in the analytics file, dialogs, and requests to the server. Calls go out through the
 * helper classes, while answers come back through the java object or a Java class called directly.
 * Tests whose effects arrive later call settle before they look.
 */
#include "Services/Bridges/AlertHelper.h"
#include "Services/Bridges/AndroidUtils.h"
#include "Services/Bridges/CPIUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/MessageUtils.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/Bridges/TwitterUtils.h"
#include "Services/PlayerState/UUIDHelper.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "engine/platform/Jni.h"
#include "tests/services/ClientFixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Bridges = test::ClientFixture;

TEST_F(Bridges, EveryCallFindsItsJavaMethod) {
    GAHelper::trackView("merrowdale");
    // The line break has to turn into a space, as the log keeps one event per line with tabs
    // between its fields.
    GAHelper::trackAction("shop", "buy", "two\nlines 🎉", 3);
    // The amount is too large for 32 bits, so it comes through whole only if no step on the way
    // narrows it.
    GAHelper::trackTransaction("order", "chips", "Chips", 5'000'000'000, "currency", 2);
    MessageUtils::sendEmail("Play & win", "a+b=c");
    MessageUtils::sendSms("hi; $(there)");
    TwitterUtils::tweet("#bingo");
    AndroidUtils::openUrl("market://details?id=x");
    CPIUtils::showAppSponsorPopupAd();

    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_THAT(folder.read("host/analytics.log"),
                testing::AllOf(HasSubstr("view\tmerrowdale\n"), HasSubstr("event\tshop\tbuy\ttwo lines 🎉\t3\n"),
                               HasSubstr("\t5000000000\tcurrency\t2\n")));
    // Reserved characters must be escaped: a bare & in the subject would begin a new parameter,
    // and # would cut off the rest of the address.
    EXPECT_THAT(java.openedAddresses(),
                ElementsAre("mailto:?subject=Play%20%26%20win&body=a%2Bb%3Dc", "sms:?body=hi%3B%20%24%28there%29",
                            EndsWith("?text=%23bingo"), "market://details?id=x"));
    EXPECT_TRUE(java.dialog());
    EXPECT_THAT(folder.read("host/device.properties"), HasSubstr("uuid=" + MobileGame::UUIDHelper::getUUID() + "\n"));
}

TEST_F(Bridges, AnAlertAnswersItsDelegateOrFreesTheScreen) {
    struct Asker final : AlertDelegate {
        void clickedButtonAtIndex(int index) override { answers.push_back(index); }
        std::vector<int> answers;
    };
    // The cancel button has index 0 and the others follow in order, so No gives 0, Now 1 and Later
    // 2.
    const auto press = [this](const char* button) {
        AlertHelper::getSingleton()->createAlert("Having fun?", "Rate it", "No", {"Now", "Later"});
        java.answer(button);
        settle();
    };
    std::optional<Asker> asker(std::in_place);
    AlertHelper::getSingleton()->setDelegate(&*asker);

    press("No");
    press("Later");
    EXPECT_THAT(asker->answers, ElementsAre(0, 2));
    // Destroys the delegate and builds another in the same place, which is never registered. If
    // the helper kept the old pointer, the next answer would land in the new object; instead the
    // screen gets hideLoading.
    asker.emplace();
    press("Now");
    EXPECT_THAT(asker->answers, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("hideLoading"));
}

TEST_F(Bridges, TheLaunchEventGoesOutOnceAUtcDay) {
    constexpr int Midnight = 20'000 * 86'400;
    // Pairs a time with the number of requests sent up to then. The first two are only 120 seconds
    // apart but fall on days 19999 and 20000, so both send. The last second of day 20000 adds
    // nothing, nor does a clock set back to day 19994.
    const std::pair<int, std::size_t> launches[] = {{Midnight - 60, 1},
                                                    {Midnight + 60, 2},
                                                    {Midnight + 86'399, 2},
                                                    {Midnight - 500'000, 2},
                                                    {Midnight + 86'400, 3}};
    for (const auto& [time, sentSoFar] : launches) {
        engine::Clock::useVirtualTime(time);
        TrackingUtils::sendLaunchEvent();
        settle();
        EXPECT_EQ(server.requests().size(), sentSoFar) << time;
    }
    EXPECT_EQ(server.requests().at(0).body, "controller=track&action=add&type=launch&param={\"open_udid\":\"" +
                                                MobileGame::UUIDHelper::getUUID() + "\"}\n");
}

TEST_F(Bridges, PushRegistersOnceAndReportsOpenedNotifications) {
    constexpr engine::jni::Class push("com/merrowdale/GCMJni");
    push.call("register");
    settle();
    const std::string token = UserUtils::getNotificationToken();
    const std::string events = folder.read("host/analytics.log");
    EXPECT_THAT(events, HasSubstr("launch-reg\t1st-time"));

    // Registering again must bring back the same token without a second "1st-time" line, which is
    // why the whole log is compared with the earlier copy.
    UserUtils::setNotificationToken("lost");
    push.call("register");
    push.call("notificationOpened", 1, 2, 3);
    push.call("resumed");
    settle();
    EXPECT_EQ(UserUtils::getNotificationToken(), token);
    EXPECT_EQ(folder.read("host/analytics.log"), events);
    // The arguments 1, 2, 3 are the notice, the message and the expiry, while the JSON lists its
    // keys in alphabetical order. This is the first request of the test, so registering sent none.
    EXPECT_EQ(server.requests().at(0).field("param"), "{\"msg_id\":2,\"notice_id\":1,\"rwd_expiry\":3}\n");
    EXPECT_EQ(server.requests().at(1).field("type"), "launch");
    EXPECT_EQ(MobileGame::UserData::getInstance()->getDictionaryItem(Keys::pushNotificationInfo, "rwd_expiry"), "3");
}

} // namespace
