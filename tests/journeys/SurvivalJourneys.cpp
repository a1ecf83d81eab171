// Whatever happens to the process or to its files, the next launch reaches the lobby and nothing paid for is lost.

#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Random.h"
#include "tests/journeys/ShopJourney.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// The request whose reply sets off the work to be interrupted, and about how long that work takes.
struct Moment {
    std::string request;
    // The upper bound of a random delay. Zero means at once, before the request is answered.
    int microseconds;
};

// GoogleTest prints parameters with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& stream, const Moment& moment) {
    return stream << moment.request;
}

// The ready parameter interface is added to a fixture that is already a test. GetParam has a value
// only under TEST_P, so the purchase test below, a TEST_F, passes a moment of its own.
class KillJourney : public ShopJourney, public testing::WithParamInterface<Moment> {
protected:
    /// MERROWDALE_KILLS asks for the long form.
    static int kills() {
        // Two kills unless the variable says otherwise.
        const char* asked = std::getenv("MERROWDALE_KILLS");
        return asked ? std::atoi(asked) : 2;
    }

    void killSoonAfter(const Moment& moment) {
        // The question about zero keeps below from being called with an empty range. Each call
        // draws anew, so repeated kills hit different points of the work.
        const std::chrono::microseconds delay(moment.microseconds ? engine::Random::below(moment.microseconds) : 0);
        wire.intercept(moment.request, [delay](const server::Request&, const auto& serve) {
            // Nothing has been served yet, so the server does not learn of this request at all.
            if (delay.count() == 0)
                std::raise(SIGKILL);
            // The countdown runs beside the answer: sleeping here would hold the reply back, and
            // the work to be interrupted would not begin. The thread is detached because it ends
            // with the process, which gets no chance to tidy up after SIGKILL.
            std::thread([delay] {
                std::this_thread::sleep_for(delay);
                std::raise(SIGKILL);
            }).detach();
            return serve();
        });
    }
};

TEST_P(KillJourney, LeavesAGameThatReachesTheLobby) {
    for (int kill = 0; kill < kills(); ++kill) {
        earlierLaunch(
            [&] {
                // Set inside the earlier launch, so that the signal strikes that process and not
                // the one that checks the result.
                killSoonAfter(GetParam());
                loginAsGuest();
            },
            Ending::Killed);
    }
    loginAsGuest();
    EXPECT_EQ(DataUtils::getAllRooms().size(), 9U);
    EXPECT_EQ(server.playerIds().size(), 1U);
    // A pack whose list was unpacked but whose other files were not would be found here, since
    // each file named in the list has to exist.
    for (const char* pack : {"152000", "152001", "151001/2"}) {
        const fs::path folder = dataFolder.path() / "files/room" / pack;
        EXPECT_TRUE(DataUtils::checkFilesExistsFromList(folder, folder / "file_list.txt")) << pack;
    }
}

INSTANTIATE_TEST_SUITE_P(Survival, KillJourney,
                         testing::Values(Moment{"room_list", 30'000}, Moment{"compass", 15'000},
                                         Moment{"152000", 30'000}, Moment{"user/login", 10'000}));

using KilledPurchaseJourney = KillJourney;

TEST_F(KilledPurchaseJourney, IsCreditedExactlyOnce) {
    // One purchase that is never reported, plus one for each kill during the reporting.
    const int purchases = kills() + 1;
    for (int purchase = 0; purchase < purchases; ++purchase) {
        earlierLaunch(
            [&] {
                loginAsGuest();
                rest();
                openShop(ShopTab::Tokens);
                // The first has been paid for, and the server never hears of it.
                killSoonAfter({"gpayment/verify", purchase == 0 ? 0 : 4000});
                buy("240 Gems");
                answerDialog("Buy");
                // Gives the process something to wait for until the signal ends it.
                waitForText("Purchase Successful");
            },
            Ending::Killed);
    }
    loginAsGuest();
    rest();
    EXPECT_EQ(server.player().purchases, purchases);
    // The guest starts with 40 gems. With two kills there are three purchases, so 40 + 720 = 760;
    // a lost or doubled one would be off by 240.
    EXPECT_EQ(UserUtils::getTokenCount(), 40 + 240 * purchases);
}

using DamagedFilesJourney = JourneyWith<std::string>;

TEST_P(DamagedFilesJourney, CostOnlyWhatTheyHeld) {
    earlierLaunch([&] { loginAsGuest(); });
    int damaged = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path())) {
        // The parameter is any part of a path, so it can name a folder, a single file or the
        // beginning of many names.
        if (entry.is_regular_file() && entry.path().string().find(GetParam()) != std::string::npos) {
            fs::resize_file(entry, entry.file_size() / 2);
            // The rooms' pictures keep their headers, so that they fail only while they are decoded.
            if (GetParam() != "_room_")
                std::fstream(entry.path(), std::ios::in | std::ios::out) << "damaged beyond its header";
            ++damaged;
        }
    }
    // Without a match nothing would be damaged and the rest would pass without testing anything.
    ASSERT_GT(damaged, 0);
    allowError("");

    server.editConditions([](server::Conditions& conditions) { conditions.houseBalls = 10; });
    loginAsGuest();
    EXPECT_EQ(server.playerIds().size(), 1U);
    changePlayer([](server::Player& player) { player.level = 20; });
    enterRoom("Candy Lane");
    startRound(1);
    // Reaching the second ball takes the login, the room's files and a running round, so each kind
    // of damage has been made good or got round.
    waitForBall(2);
}

INSTANTIATE_TEST_SUITE_P(Survival, DamagedFilesJourney,
                         testing::Values("/assets/bingo_", "installation.key", "/files/", "_room_"));

TEST_F(Journey, AFolderThatCannotBeWrittenEndsInAMessageUntilItCan) {
    launch();
    // Permissions would not stop root.
    const fs::path folder = dataFolder.path() / "files";
    // A plain file then takes the folder's name, so nothing can be created below it, whoever runs
    // the test.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    allowError("");
    waitForText("Download failed!");

    // The obstacle has to go before Reconnect, which would otherwise end in the same message.
    fs::remove(folder);
    tap("Reconnect");
    loginAsGuest();
}

} // namespace
