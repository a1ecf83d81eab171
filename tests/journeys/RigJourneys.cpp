// The rig's own promises, on which every other journey relies.

#include "AppDelegate.h"
#include "MainScene.h"
#include "Services/Server/ServerAPIUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/TrueTypeLabel.h"
#include "tests/journeys/Journey.h"

#include <gtest/gtest-spi.h>

namespace {

using testing::Contains;
using testing::HasSubstr;

/// Asks for nothing that needs a player.
class Caller final : public engine::Ref {
public:
    static bool init() { return true; }
    void post() {
        // The same handler serves both callbacks of the post, so the reply holds whatever came
        // last, success or failure.
        const auto keep = [this](const ApiResponse& response) { reply = response; };
        ServerAPIUtils::post(ApiRequest("track", "add").param("type", "launch").json("param", jsonObject()),
                             _membership, keep, keep);
    }

    std::optional<ApiResponse> reply;

private:
    CallbackMembership _membership{this};
};

class RigJourney : public Journey {
protected:
    engine::Node* addLabel(const std::string& words, engine::Vec2 place) {
        auto* label = engine::TrueTypeLabel::create(words, "Helvetica", 12);
        label->setPosition(place);
        AppDelegate::getMainScene()->addChild(label, 500);
        return label;
    }

    /// What the steps report as failures, which are kept from the test itself.
    static std::vector<std::string> failuresOf(const std::function<void()>& steps) {
        // The reporter takes the failures of this thread for as long as it lives. It is gone by
        // the time the messages are read, so later failures count against the test again.
        testing::TestPartResultArray results;
        try {
            const testing::ScopedFakeTestPartResultReporter reporter(&results);
            steps();
        } catch (const std::runtime_error&) {
            // A failed step ends the steps.
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i)
            messages.emplace_back(results.GetTestPartResult(i).message());
        return messages;
    }
};

TEST_F(RigJourney, SeesOnlyWhatIsOnTheScreen) {
    launch();
    auto* lower = addLabel("Zebra", {100, 100});
    auto* upper = addLabel("Zebra", {300, 200});
    auto* longer = addLabel("Zebra\ncrossing", {100, 200});
    addLabel("Zebra outside", {-200, 100});
    addLabel("Zebra hidden", {100, 100})->setVisible(false);
    addLabel("Zebra faded", {100, 100})->setOpacity(0);

    EXPECT_EQ(count(text("Zebra")), 3);
    // By position the matches run longer, upper, lower: from the top down, and from the left where
    // heights are equal. A plain find still picks the upper label, because it prefers a label
    // whose whole text is "Zebra" to "Zebra\ncrossing".
    EXPECT_EQ(find("Zebra"), upper);
    // A line break in a label matches a space in the words sought, and the words may begin in
    // mid-word.
    EXPECT_EQ(find("bra cross"), longer);
    EXPECT_EQ(find(text("Zebra").nth(0)), longer);
    EXPECT_EQ(find(text("Zebra").nth(2)), lower);
    EXPECT_EQ(find(text("Zebra").in(lower)), lower);
}

TEST_F(RigJourney, HoldsAndSpoilsRequestsAcrossThreads) {
    launch();
    settle();
    const engine::RefPtr<Caller> caller = engine::make<Caller>();
    wire.hold("track/add");
    caller->post();
    advance(5);
    // Five seconds pass without an answer, which shows that the request is held back and not
    // merely slow.
    EXPECT_FALSE(caller->reply);
    wire.release();
    settle();
    EXPECT_TRUE(caller->reply.value().succeeded());

    for (const Fault fault : {Fault::Dropped, Fault::ReplyLost, Fault::ServerError, Fault::Garbage, Fault::Refusal}) {
        wire.spoil("track/add", fault);
        caller->post();
        settle();
        EXPECT_FALSE(caller->reply->succeeded()) << fault;
        // Of these five faults, a refusal alone counts as refused; the other four are plain
        // failures.
        EXPECT_EQ(caller->reply->refused(), fault == Fault::Refusal) << fault;
    }
}

TEST_F(RigJourney, AnEarlierLaunchLeavesItsFolderAndClock) {
    earlierLaunch(
        [&] {
            launch();
            advance(600);
            engine::KeyValueStore::shared().setInt("launches", 1);
            // The launch is about to be killed, so the value is written out by hand and does not
            // depend on an orderly close.
            engine::KeyValueStore::shared().flush();
        },
        Ending::Killed);
    launch();
    EXPECT_EQ(engine::KeyValueStore::shared().getInt("launches", 0), 1);
    EXPECT_GE(engine::Clock::nowSeconds(), startTime + 600);
    // The analytics span both launches, hence two views, while the wire counts a single
    // connection.
    EXPECT_THAT(analytics(), Contains("view|merrowdale").Times(2));
    EXPECT_EQ(wire.count("/r/connect.php"), 1);
}

TEST_F(RigJourney, FailsOnErrorsAndOnALoadingIndicatorLeftOn) {
    launch();
    advance(patience);
    engine::logError("Something is amiss");
    AppDelegate::getMainScene()->showLoading();
    // Closing is what reports the two failures, so it has to run inside failuresOf, or they would
    // fail this very test.
    const auto failures = failuresOf([&] { close(); });
    EXPECT_THAT(failures, Contains(HasSubstr("loading indicator")));
    EXPECT_THAT(failures, Contains(HasSubstr("Something is amiss")));
    // These failures were wanted, so no picture of them may stay behind.
    std::filesystem::remove(failurePicture());
}

} // namespace
