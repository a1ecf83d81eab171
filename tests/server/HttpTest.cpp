/*
 * Exercises the server over HTTP: files and friend pictures, media packs, the campaign scripts, a
 * lost reply, a restart on the same port and purchases made in parallel. Files are written into
 * the fixture's folder and then requested by path. Where players are involved, the test reads
 * their record from the server afterwards, because the reply alone does not show what was done.
 */
#include "tests/server/ServerFixture.h"

#include <Poco/StreamCopier.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipStream.h>

namespace test {
namespace {

using Http = ServerFixture;
using testing::ElementsAre;
using testing::Pair;

// Unpacks an archive held in memory into a map from entry name to content, which is therefore
// sorted by name.
Fields unzip(const std::string& bytes) {
    std::istringstream input(bytes);
    const Poco::Zip::ZipArchive archive(input);
    Fields entries;
    for (auto entry = archive.headerBegin(); entry != archive.headerEnd(); ++entry) {
        // Clears the end and failure flags that reading the directory or the previous entry may
        // have left, as a stream in a failed state will not read on.
        input.clear();
        Poco::Zip::ZipInputStream file(input, entry->second);
        Poco::StreamCopier::copyToString(file, entries[entry->first]);
    }
    return entries;
}

TEST_F(Http, FilesComeOnlyFromTheirFolder) {
    files.write("public/data/a.png", "picture");
    files.write("public/profile/9001.png", "friend");
    files.write("public/profile/default.png", "anyone");
    // The folder's name begins with "public" too, so comparing only the start of the path would
    // not keep it apart from the served folder.
    const std::string secret = files.write("public-not/secret.png", "secret");
    std::filesystem::create_symlink(secret, files / "public/link.png");

    EXPECT_EQ(http("/data/a.png").body, "picture");
    EXPECT_EQ(http("/graph/9001/picture?type=square").body, "friend");
    // Friend 5 has no picture, so the default one is sent.
    EXPECT_EQ(http("/graph/5/picture?type=square").body, "anyone");
    // Covers parent folders written plainly and percent-encoded, absolute paths, a symbolic link
    // that leads outside, bare folders, an encoded null byte, a broken escape and a version that
    // is not a number. All of them must look like a missing file.
    for (const std::string& target : std::vector<std::string>{
             "/../public-not/secret.png", "/data/%2e%2e/%2e%2e/public-not/secret.png", secret, "/x/" + secret,
             "/link.png", "/data", "/", "/data/a.png%00.zip", "/%zz", "/data/respack/adsres/x/0/medias.zip"})
        EXPECT_EQ(http(target).status, 404) << target;
}

TEST_F(Http, AMediaPackHoldsWhatChangedBetweenTwoVersions) {
    const auto pack = [&](int to, int from) {
        return unzip(http(fmt::format("/data/respack/adsres/{}/{}/medias.zip", to, from)).body);
    };
    // With no media at all, the pack still carries its version file.
    EXPECT_THAT(pack(1, 0), ElementsAre(Pair("version.txt", "1\n")));
    files.write("public/ads_media/1/promo/kept.png", "1");
    files.write("public/ads_media/2/promo/sale.png", "2");
    // As text "10" sorts before "2", so the newest sale.png wins only if versions are compared as
    // numbers.
    files.write("public/ads_media/10/promo/sale.png", "10");
    EXPECT_THAT(pack(10, 0), ElementsAre(Pair("promo/kept.png", "1"), Pair("promo/sale.png", "10"), testing::_));
    // The starting version is left out and the target version included: neither kept.png from 1
    // nor the sale.png from 10 belongs here. The wildcard stands for version.txt, which sorts
    // last.
    EXPECT_THAT(pack(2, 1), ElementsAre(Pair("promo/sale.png", "2"), testing::_));
}

TEST_F(Http, ACampaignIsOfferedThenRewardedOnceItsAppHasConnected) {
    const auto ask = [&](const std::string& script, const std::string& members) {
        // The members are spliced into the JSON object, so each argument has to begin with a
        // comma; doubled braces come out as single ones.
        const std::string body = fmt::format(R"(data={{"app_id":"76","unique_id":"phone"{}}})", members);
        return server::parseJson(http("/r/" + script + ".php", body).body).value();
    };
    EXPECT_EQ(ask("connect", "")["suc"], 1);
    EXPECT_EQ(ask("claim", "")["stop_flag"], 1);
    const Json::Value offered = ask("list", R"(,"place_id":"2","show_installed":"0")")["list"];
    for (const Json::Value& member : offered[0])
        EXPECT_TRUE(member.isString()) << member;

    // The later "app_id" replaces 76, so this connection comes from the advertised app on the same
    // phone, and the list of open campaigns shrinks by one.
    ask("connect", fmt::format(R"(,"app_id":"{}")", offered[0]["tapp_id"].asString()));
    EXPECT_EQ(ask("list", R"(,"show_installed":"0")")["list"].size(), offered.size() - 1);
    const Json::Value reward = ask("claim", "")["list"][0];
    // Only the code handed out by "claim" completes the reward; a guessed one is refused and
    // leaves it open.
    EXPECT_EQ(ask("claimDone", R"(,"cam_id":"1","rcode":"guess")")["suc"], 0);
    EXPECT_EQ(ask("claimDone", fmt::format(R"(,"cam_id":"1","rcode":"{}")", reward["ref_code"].asString()))["suc"], 1);
    EXPECT_TRUE(ask("claim", "")["list"].empty());
    EXPECT_EQ(ask("list", R"(,"show_installed":"1")")["list"][0]["tapp_status"], "i");
}

TEST_F(Http, AReplyCanBeLostAfterTheServerHasActedAndTheServerComesBackOnItsPort) {
    const Client ann = login("ann");
    running->intercept([](const server::Request& request, const auto& serve) {
        // The request is served before its reply is withheld, so the client hears nothing although
        // the tutorial has been recorded.
        const server::Response response = serve();
        return request.command() == "tutor/cmplt" ? server::Response::none() : response;
    });
    EXPECT_TRUE(send(ann, "tutor/cmplt").isNull());
    EXPECT_TRUE(player(ann).tutorialDone);

    server::Options rival;
    rival.dataFolder = data / "rival";
    rival.port = running->port();
    // The port is still taken by the running server, so the second one must fail to start.
    EXPECT_THROW(server::Server{rival}, std::runtime_error);
    running->stop();
    EXPECT_EQ(http("/").status, 0);
    running->start();
    EXPECT_EQ(info(ann, "user_info")["id"], ann.id);
}

TEST_F(Http, RequestsAtTheSameTimeNeverSpendTheSameCoins) {
    const Client ann = login("ann");
    const server::Player before = player(ann);
    {
        // The enclosing block matters: a jthread joins in its destructor, so all 80 purchases are
        // over before the balances are read.
        std::vector<std::jthread> buyers;
        for (int buyer = 0; buyer < 8; ++buyer) {
            buyers.emplace_back([&] {
                for (int purchase = 0; purchase < 10; ++purchase)
                    EXPECT_TRUE(send(ann, "item/buy", {{"iid", "163101"}}).isObject());
            });
        }
    }
    // A key costs 150 coins, so 1000 coins would buy 6 keys and leave 100. The sums hold as long
    // as the starting coins pay for no more than the 80 attempts.
    EXPECT_EQ(player(ann).keys, before.keys + before.coins / 150);
    EXPECT_EQ(player(ann).coins, before.coins % 150);
}

} // namespace
} // namespace test
