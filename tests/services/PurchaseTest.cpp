/*
 * Follows a purchase from the tap through the store's dialog to the server's verdict, and checks
 * that paid goods are neither lost nor consumed too early. A purchase asks the server for a
 * payload, opens the dialog, and after "Buy" sends the receipt for verification; the store holds
 * the purchase until it is consumed. Shop and the fixture write what the game is told into one
 * list, heard, which the tests compare. Replies must be queued in the order the client will ask
 * for them.
 */
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"
#include "Services/Purchase/StoreReports.h"
#include "tests/services/ClientFixture.h"

using test::HttpResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr auto Chips = "com.merrowdale.bingo.chips1";
// The closing 0 is the code, which Shop appends to the message.
constexpr auto Unverified = "Paid, connection error, retry later 0";

// Stands in for the shop screen and turns each callback into an entry in a list it does not own.
// The list therefore outlives the screen, and a second Shop can write to the same one.
class Shop final : public MobileGame::IAPCallbackDelegateInterface, public ProductDelegate {
public:
    explicit Shop(std::vector<std::string>& heard) : _heard(heard) {}

    void iapCallbackTransactionBuying() override { _heard.emplace_back("buying"); }
    void iapCallbackTransactionSuccess() override { _heard.emplace_back("success"); }
    void iapCallbackTransactionSuccessErr() override { _heard.emplace_back("invalid"); }
    void iapCallbackTransactionFail(const char* message, int code) override {
        _heard.push_back(fmt::format("{} {}", message, code));
    }
    void receiveProduct() override { _heard.emplace_back("prices"); }

private:
    std::vector<std::string>& _heard;
};

class Purchases : public test::ClientFixture {
protected:
    Purchases() {
        UserUtils::setPlayerId(42);
        iap.setCallBackDelegate(&*shop);
    }

    // Stops with the store's dialog open and unanswered. The payload holds a quote, an ampersand,
    // a plus and a percent sign, which a missing encoding step would spoil on the way to the store
    // and back.
    void offer(HttpResponse payload = reply(R"({"payload": "p&q+\"100%"})")) {
        server.enqueue(std::move(payload));
        iap.buyProduct(Chips);
        settle();
    }

    void answer(const std::string& button) {
        java.answer(button);
        settle();
    }

    // The verdict is queued only after offer, whose payload request would otherwise take it.
    void buy(HttpResponse verdict) {
        offer();
        server.enqueue(std::move(verdict));
        answer("Buy");
    }

    /// How many purchases the store still held.
    std::size_t resume() {
        // Counts by the verification requests sent, one for each purchase found. The handler
        // accepts them, so they are also consumed, and a second call normally returns 0.
        const auto before = server.requests().size();
        server.setHandler([](const auto&) { return reply(R"({"vstatus": 1})"); });
        iap.resumePurchase();
        settle();
        return server.requests().size() - before;
    }

    CommonIAPHelper& iap = *CommonIAPHelper::getSingleton();
    std::optional<Shop> shop{heard};
};

TEST_F(Purchases, TwoTapsBuyOnceAndTheServerGetsTheReceiptIntact) {
    offer();
    // The second tap comes while the dialog is open and is ignored: one "buying" is heard, and the
    // server sees two requests, for the payload and the verification.
    iap.buyProduct(Chips);
    EXPECT_THAT(java.dialog().value().message, HasSubstr("50 Chips for $0.99"));
    server.enqueue(reply(R"({"vstatus": 1, "getinfo": {"user_item_list": [{"type": 10, "qty": 6}]}})"));
    answer("Buy");

    EXPECT_THAT(heard, ElementsAre("buying", "success"));
    EXPECT_EQ(Keys::wildCardOwned.get(), 6);
    ASSERT_EQ(server.requests().size(), 2U);
    const auto verify = server.requests()[1];
    EXPECT_EQ(verify.field("user_id"), "42");
    EXPECT_EQ(JsonReader::parse(verify.field("data")).value()["developerPayload"], "p&q+\"100%");
    // 43 characters and one "=" are the Base64 form of 32 bytes.
    EXPECT_THAT(verify.field("sig"), testing::MatchesRegex("[A-Za-z0-9+/]{43}="));
    EXPECT_EQ(resume(), 0U);
}

TEST_F(Purchases, OnlyAVerdictOfTheServerConsumesWhatWasPaid) {
    // Only -2 and -1, besides the 1 used elsewhere, settle a purchase; -1 does so without success.
    // A 0, a true in place of a number, an error or a lost connection leaves it at the store. So
    // does a verdict of 1 sent with HttpResponse::ok instead of reply.
    const struct {
        HttpResponse verdict;
        std::string event;
        std::size_t leftAtTheStore;
    } cases[] = {
        {reply(R"({"vstatus": -2})"), "success", 0},
        {reply(R"({"vstatus": -1})"), "invalid", 0},
        {reply(R"({"vstatus": 0})"), Unverified, 1},
        {reply(R"({"vstatus": true})"), Unverified, 1},
        {reply(R"({"suc": 0, "err_msg": "Log in"})"), Unverified, 1},
        {HttpResponse::ok(R"({"vstatus": 1})"), Unverified, 1},
        {HttpResponse::dropped(), Unverified, 1},
    };
    for (const auto& [verdict, event, leftAtTheStore] : cases) {
        SCOPED_TRACE(verdict.body);
        buy(verdict);
        EXPECT_THAT(takeHeard(), ElementsAre("buying", event));
        EXPECT_EQ(resume(), leftAtTheStore);
        // The first resume has emptied the store, so the next case starts clean. Each purchase
        // recovered that way is announced by one "refreshUserInfo" and not by the shop's own
        // callbacks.
        EXPECT_EQ(resume(), 0U);
        EXPECT_EQ(takeHeard(), std::vector<std::string>(leftAtTheStore, "refreshUserInfo"));
    }
}

TEST_F(Purchases, ResumeVerifiesUnderThePlayerWhoIsLoggedInNow) {
    buy(HttpResponse::dropped());
    UserUtils::setPlayerId(0);
    // Without a player nothing is sent and the purchase stays at the store. Player 43 then
    // verifies the same receipt that was first sent for 42.
    EXPECT_EQ(resume(), 0U);
    UserUtils::setPlayerId(43);
    EXPECT_EQ(resume(), 1U);
    EXPECT_EQ(server.requests().back().field("user_id"), "43");
    EXPECT_EQ(server.requests().back().field("data"), server.requests()[1].field("data"));
}

TEST_F(Purchases, NothingIsPaidWithoutAPlayerOrAfterCancel) {
    offer();
    answer("Cancel");
    EXPECT_THAT(takeHeard(), ElementsAre("buying", "Not paid, user cancel or error -1"));
    iap.buyProduct("not.for.sale");
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("buying", "Not paid, user cancel or error -3"));
    EXPECT_EQ(resume(), 0U);

    UserUtils::setPlayerId(0);
    offer();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Purchases, GoThroughWithoutAPayloadAndAfterTheScreenHasClosed) {
    offer(HttpResponse::dropped());
    // Destroys the screen that started the purchase and puts another in its place, which is not
    // registered. The goods still arrive, but are announced by "hideLoading" and "refreshUserInfo"
    // instead of "success".
    shop.emplace(heard);
    server.enqueue(reply(R"({"vstatus": 1})"));
    answer("Buy");

    EXPECT_THAT(heard, ElementsAre("buying", "hideLoading", "refreshUserInfo"));
    // With the payload request dropped, the purchase goes on with the literal word "payload".
    EXPECT_THAT(server.requests().at(1).field("data"), HasSubstr(R"("developerPayload":"payload")"));
    EXPECT_EQ(resume(), 0U);
}

TEST_F(Purchases, ABrokenStoreBridgeCostsNeitherTheGoodsNorTheNextPurchase) {
    // The breakage hits a single call: the player is credited, the purchase stays at the store,
    // and the first resume can consume it.
    java.breakCalls("consume", test::JavaHost::Breakage::Fails);
    buy(reply(R"({"vstatus": 1})"));
    EXPECT_THAT(takeHeard(), ElementsAre("buying", "success")) << "credited, though the store still holds it";
    EXPECT_EQ(resume(), 1U);
    EXPECT_EQ(resume(), 0U);
    EXPECT_THAT(takeHeard(), ElementsAre("refreshUserInfo"));

    java.breakCalls("purchase", test::JavaHost::Breakage::Throws);
    // The call throws before "buying" is announced. The purchase after it must go through, so the
    // failed one may not leave the helper waiting.
    offer();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(log.contains("Broken for the test: purchase"));
    buy(reply(R"({"vstatus": 1})"));
    EXPECT_THAT(takeHeard(), ElementsAre("buying", "success"));
    EXPECT_EQ(resume(), 0U);
}

TEST_F(Purchases, ClosingTheGameAtTheStoresDialogNeitherHangsNorLosesThePayment) {
    offer();
    // Nobody is left to verify the payment, so it has to remain in the store's file, where a later
    // run can find it.
    engine::Workers::shutDown();
    answer("Buy");
    EXPECT_THAT(folder.read("host/store.properties"), HasSubstr(Chips));
}

TEST_F(Purchases, PricesAreAskedForUntilEveryProductHasOne) {
    const auto refresh = [this](const std::string& products) {
        server.setHandler([=](const auto&) { return reply(R"({"getinfo": {"iab_product_list": )" + products + "}}"); });
        iap.updateListWithDelegate(&*shop);
        settle();
    };
    const std::string priced = R"({"id": "com.merrowdale.bingo.chips1", "ref_id": 1, "type": 13, "amount": "many",
        "content": [7, {"type": 2, "iid": 5, "amt": 50}], "prereq": {"lvl": 4, "txn_cnt": 1}})";

    // The second product has no price at the store, so the list stays incomplete and the next
    // refresh asks again. Malformed parts cost only themselves: the amount "many" becomes 0 and
    // the stray 7 is left out of the contents.
    refresh("[" + priced + R"(, {"id": "not.for.sale", "ref_id": 2, "type": 2}])");
    const AppStoreItem product = DataUtils::getAppStoreItem(Chips);
    EXPECT_EQ(product.price, "$0.99");
    EXPECT_EQ(product.amount, 0);
    EXPECT_THAT(product.comboEntries, ElementsAre(Reward{ItemType::Chips, 5, 50}));
    EXPECT_THAT(product.prereqs, ElementsAre(Prereq{PrereqType::Level, 4}));

    refresh("\"garbage\"");
    EXPECT_EQ(DataUtils::getAppStoreItem(Chips).price, "$0.99");
    refresh("[" + priced + "]");
    refresh("[" + priced + "]");
    // Four refreshes but three requests: after the third every product has a price, and the fourth
    // is answered without the server. The delegate is told each time, even after the garbage.
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(heard, std::vector<std::string>(4, "prices"));
}

TEST(StoreReports, AWaitEndsWithItsOwnReportEvenFromWithinTheCall) {
    using Kind = StoreReports::Kind;
    StoreReports reports;
    // Delivered before anyone waits, so it must not be taken for the answer: the result below is 1
    // and not 7. The reports for another name and another kind must not end the wait either.
    reports.deliver(Kind::Consumption, "mine", {7});
    const auto report = reports.await(Kind::Consumption, "mine", [&] {
        reports.deliver(Kind::Consumption, "another", {8});
        reports.deliver(Kind::Purchase, "mine", {9});
        reports.deliver(Kind::Consumption, "mine", {1});
        return true;
    });
    EXPECT_EQ(report.value().code, 1);
    // When the call itself reports failure there is nothing to wait for, and the result is empty.
    EXPECT_FALSE(reports.await(Kind::Purchase, "", [] { return false; }));
}

} // namespace
