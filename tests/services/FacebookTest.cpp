/*
 * Drives FBUtils the way a screen of the game would and checks what comes back. A test makes a
 * request, answers the dialog by the name of a button, and then looks at what the delegate heard,
 * which values Keys holds, or which rows reached the user database. Calls to settle() stand
 * between a request and its check, because results are delivered later and not by the call itself.
 * A login leaves "login" and "sent" in the record, so tests that count events must allow for them.
 */
#include "Services/Bridges/FBUtils.h"
#include "Services/PlayerState/Keys.h"
#include "engine/platform/Jni.h"
#include "tests/services/ClientFixture.h"

#include <sqlite3.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Records callbacks as short texts in the order they arrive, so that one comparison checks both
// which ones came and their sequence.
class Screen final : public FBSessionDelegate, public FBGraphAPIDelegate {
public:
    void fbDidLogin() override { heard.emplace_back("login"); }
    void fbDidNotLogin() override { heard.emplace_back("no login"); }
    void fbFailedSendRequest() override { heard.emplace_back("not sent"); }
    void fbDidGetAppRequests() override { heard.emplace_back("requests"); }
    void fbFriends(const std::vector<FBFriend>& list) override { friends = list; }
    void fbDidSendRequest() override {
        heard.emplace_back("sent");
        // The exchange empties next before the step runs, so a step that leads to another "sent"
        // report is not run a second time.
        if (const auto step = std::exchange(next, nullptr))
            step();
    }

    std::vector<std::string> heard;
    std::vector<FBFriend> friends;
    std::function<void()> next;
};

class Facebook : public test::ClientFixture {
protected:
    // The first settle() lets a pending request open its dialog before the button is chosen; the
    // second delivers the result. The optional text is what the player types into the dialog.
    void press(const std::string& button, const std::optional<std::string>& text = {}) {
        settle();
        java.answer(button, std::nullopt, text);
        settle();
    }

    // Connecting is reported as "login", and the user data request that follows as "sent".
    void logIn(const std::string& name = "Zoë & Co 🎉") {
        FBUtils::connect(&screen);
        press("Log In", name);
        FBUtils::requestFBUserData(&screen);
        settle();
    }

    /// Read from the table itself: the game's queries list only requests for items of the catalogue.
    [[nodiscard]] int storedRequests(const std::string& condition) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "assets/bingo_user.db").c_str(), &database);
        int rows = 0;
        // sqlite3_exec stops at a callback that returns something other than 0, so the incremented
        // count is multiplied by 0 to keep the rows coming.
        const auto count = [](void* total, int, char**, char**) { return ++*static_cast<int*>(total) * 0; };
        const std::string query = "SELECT 1 FROM fb_gift_notification WHERE " + condition;
        EXPECT_EQ(sqlite3_exec(database, query.c_str(), count, &rows, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return rows;
    }

    static constexpr engine::jni::Class natives{"com/merrowdale/facebook/FBJava2CppJni"};
    Screen screen;
};

TEST_F(Facebook, LoginCanBeDeclinedIsRememberedAndEndsWithLogout) {
    FBUtils::connect(&screen);
    press("Cancel");
    EXPECT_FALSE(FBUtils::isConnect());

    logIn();
    const std::string id = Keys::fbId.get();
    const std::string token = Keys::fbAccessToken.get();
    EXPECT_TRUE(FBUtils::isConnect());
    EXPECT_EQ(Keys::fbUsername.get(), "Zoë & Co 🎉");
    EXPECT_THAT(token, testing::MatchesRegex("pretend-[0-9a-f]{32}"));
    // Joining both files lets one check prove that neither contains the token as plain text.
    EXPECT_THAT(folder.read("files/store.xml") + folder.read("host/facebook.properties"), Not(HasSubstr(token)));
    EXPECT_FALSE(log.contains(token));

    // Already connected, so "login" is reported again without a button being pressed.
    FBUtils::connect(&screen);
    settle();
    FBUtils::disconnect();
    EXPECT_FALSE(FBUtils::isConnect());
    FBUtils::requestFBUserData(&screen);
    settle();
    // In order: the cancelled dialog, the two events of logIn(), the repeated connect, and the
    // user data request made after logging out.
    EXPECT_THAT(screen.heard, ElementsAre("no login", "login", "sent", "login", "not sent"));

    logIn("Somebody Else");
    // The id follows the name: another name gets another id, and the first name gets its old id
    // back after a logout.
    EXPECT_NE(Keys::fbId.get(), id);
    FBUtils::disconnect();
    logIn();
    EXPECT_EQ(Keys::fbId.get(), id);
}

TEST_F(Facebook, OnlyTheLatestLivingCallerHearsAResult) {
    logIn();
    screen.heard.clear();
    // An optional can destroy its screen and build a new one at the same address while a request
    // is still waiting.
    std::optional<Screen> later(std::in_place);
    FBUtils::sendAppRequest("Title", "Text", 42, 160401, FB_APPREQUEST_TYPE::Gift, &screen, "9002");
    FBUtils::sendAppRequest("Title", "Text", 42, 160401, FB_APPREQUEST_TYPE::Gift, {"9001", "9003"}, &*later);
    settle();
    EXPECT_THAT(java.dialog().value().choices, ElementsAre("Noah Bennett"));
    press("Cancel");
    // The cancelled dialog belongs to the request made for screen, yet later hears the result
    // because it called last.
    EXPECT_THAT(later->heard, ElementsAre("not sent"));
    EXPECT_THAT(java.dialog().value().choices, ElementsAre("Olivia Hart", "Amara Okafor"));
    press("Send");
    EXPECT_THAT(takeHeard(), ElementsAre("hideLoading"));

    FBUtils::sendAppRequest("Title", "Text", 42, 160401, FB_APPREQUEST_TYPE::Gift, {}, &*later);
    // The new screen has the address of the destroyed one, so an address alone must not be enough
    // to receive the old answer.
    later.emplace();
    press("Send");
    EXPECT_THAT(takeHeard(), ElementsAre("hideLoading"));
    EXPECT_THAT(later->heard, IsEmpty());
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(Facebook, ARequestMadeFromACallbackGetsItsAnswer) {
    // The step runs inside fbDidSendRequest, so getFriends is called while the user data result is
    // still being reported.
    screen.next = [this] { FBUtils::getFriends(&screen); };
    logIn();
    ASSERT_THAT(screen.friends, SizeIs(8));
    EXPECT_EQ(screen.friends[4].friendName, "Sofía Ríos");
    EXPECT_EQ(screen.friends[4].fbId, Keys::fbId.get());

    using Texts = std::vector<std::string>;
    // Two ids arrive with a single name; both friends are kept and the second has an empty name.
    natives.call("fbFriendListCompleted", Texts{"1", "2"}, Texts{"Only name"});
    ASSERT_THAT(screen.friends, SizeIs(2));
    EXPECT_EQ(screen.friends[1].friendName, "");
}

TEST_F(Facebook, FriendsSendTheirDailyPostAndAnswerAsks) {
    logIn();
    const auto poll = [this] {
        FBUtils::getAppRequests(&screen);
        settle();
    };
    poll();
    // The counts below are taken after two polls, so rows stored again by the second would show up
    // in them.
    poll();
    EXPECT_EQ(screen.heard.back(), "requests");
    EXPECT_EQ(storedRequests("fb_id = '" + Keys::fbId.get() + "'"), 4);
    EXPECT_EQ(storedRequests("type = 2"), 1);
    EXPECT_EQ(storedRequests("type = 1 AND item_id = 170001"), 1);

    FBUtils::sendAppRequest("Request from Friends", "Gems?", 42, 166401, FB_APPREQUEST_TYPE::Ask, &screen);
    // This poll leaves "requests" as the last event, so finding "sent" after the button press
    // shows that the dialog's own result arrived.
    poll();
    press("Send");
    EXPECT_EQ(screen.heard.back(), "sent") << "a poll while the dialog is open must not take the result";
    poll();
    EXPECT_EQ(storedRequests("type = 1 AND item_id = 166401"), 3);
}

TEST_F(Facebook, ARequestReportedTwiceIsStoredOnceAndCanBeDeleted) {
    // Both reports carry the same request id and differ only in the item, so one row must remain.
    // The apostrophe in the id would end an SQL text early if it were not escaped.
    for (const int itemId : {1, 2})
        natives.call("fbGiftNotification", "r'1", 7, itemId, 1, "9001", "Olivia");
    EXPECT_EQ(storedRequests("from_pid = 7"), 1);
    EXPECT_TRUE(FBUtils::delRequest("r'1"));
    EXPECT_EQ(storedRequests("from_pid = 7"), 0);
}

TEST_F(Facebook, PostsAndPicturesStayOnThisComputer) {
    FBUtils::postFeed("", "picture.png", "Play Now", "I reached level 5", "Level up!");
    press("Post", "Hooray");
    EXPECT_THAT(folder.read("host/facebook.log"), HasSubstr("Hooray\tLevel up!\tI reached level 5"));
    // The slash and question mark are escaped, so the id stays one segment of the path and cannot
    // begin a query.
    EXPECT_EQ(FBUtils::getFBProfilePictureURL("../9?"), server.url("/graph/..%2F9%3F/picture?type=square"));
}

} // namespace
