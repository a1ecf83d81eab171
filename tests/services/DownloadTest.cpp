#include "Services/Database/DBHelper.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "Services/Downloads/Archive.h"
#include "Services/Downloads/RoomDownloader.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/services/ClientFixture.h"

#include <Poco/Zip/Compress.h>

using test::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

std::string zip(const std::map<std::string, std::string>& files) {
    std::stringstream archive;
    Poco::Zip::Compress compress(archive, true);
    for (const auto& [name, bytes] : files) {
        std::istringstream content(bytes);
        compress.addFile(content, {}, name);
    }
    compress.close();
    return archive.str();
}

/// POCO refuses to write a name that leads outside, so it goes in afterwards.
std::string zipWithEntryNamed(const std::string& name) {
    const std::string standIn(name.size(), 'z');
    std::string archive = zip({{"harmless.txt", "1"}, {standIn, "2"}});
    for (auto at = archive.find(standIn); at != std::string::npos; at = archive.find(standIn))
        archive.replace(at, name.size(), name);
    return archive;
}

class Downloads : public test::ClientFixture {
protected:
    void download(const std::string& url, const std::string& sqlFile = {}) {
        ApiRequest request;
        request.download.fileUrl = url;
        request.download.sqlFile = sqlFile;
        ServerAPIUtils::downloadFile(request, caller->membership, note("done"), note("error"),
                                     [this](const ApiResponse& report) { progress.push_back(report.progress); });
        settle();
    }

    /// All but the player's state.
    [[nodiscard]] std::vector<std::string> writableFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "files")) {
            if (entry.is_regular_file() && entry.path().filename() != engine::KeyValueStore::documentName)
                names.push_back(entry.path().lexically_relative(folder / "files"));
        }
        return names;
    }

    [[nodiscard]] std::vector<std::string> fetched() const {
        std::vector<std::string> targets;
        for (const auto& request : server.requests()) {
            if (request.method == "GET")
                targets.push_back(request.target);
        }
        return targets;
    }

    static int storedMediaVersion() { return engine::KeyValueStore::shared().getInt("__media_version__"); }

    std::vector<float> progress;
};

TEST_F(Downloads, ADataFileIsUnpackedAndItsScriptRun) {
    int version = 40;
    for (const std::string& script : {std::string("patch/run.sql"), folder / "files/patch/run.sql"}) {
        const auto statement = fmt::format("UPDATE version SET med_ver = {};\n", ++version);
        server.enqueue(HttpResponse::ok(zip({{"patch/run.sql", statement}, {"empty.txt", ""}})));
        download(server.url("/patch.ZIP"), script);

        EXPECT_THAT(takeHeard(), ElementsAre("done 1"));
        EXPECT_EQ(DBHelper::getInstance()->getDataVersion().medVer, version);
        EXPECT_THAT(writableFiles(), UnorderedElementsAre("patch/run.sql", "empty.txt"));
        EXPECT_EQ(progress.at(progress.size() - 1), 1);
    }
}

TEST_F(Downloads, AFailedOrHostileDataFileLeavesNothingBehind) {
    const std::string good = zip({{"a.txt", std::string(300, 'a')}, {"b.txt", "b"}});
    const std::string outsideScript = folder.write("outside.sql", "UPDATE version SET med_ver = 99;\n");
    const struct {
        const char* what;
        HttpResponse response;
        std::string sqlFile{};
    } cases[] = {
        {"error status", {404, good}},
        {"dropped", HttpResponse::dropped()},
        {"empty", HttpResponse::ok("")},
        {"no archive", HttpResponse::ok("<html>Not found</html>")},
        {"entry above", HttpResponse::ok(zipWithEntryNamed("a/../../escaped"))},
        {"absolute entry", HttpResponse::ok(zipWithEntryNamed(folder / "escaped"))},
        {"script above", HttpResponse::ok(good), "../outside.sql"},
        {"script above, by the folder", HttpResponse::ok(good), folder / "files/../outside.sql"},
        {"absolute script", HttpResponse::ok(good), outsideScript},
    };
    for (const auto& [what, response, sqlFile] : cases) {
        SCOPED_TRACE(what);
        server.enqueue(response);
        download(server.url("/data.zip"), sqlFile);
        EXPECT_THAT(takeHeard(), ElementsAre("error -1"));
        EXPECT_THAT(writableFiles(), IsEmpty());
        EXPECT_FALSE(folder.has("escaped"));
    }
    download("file://" + folder.write("local.zip", good));
    EXPECT_THAT(takeHeard(), ElementsAre("error -1"));
}

TEST(Archive, DamageAnywhereNeverYieldsWrongBytes) {
    const test::LogCapture quiet;
    const std::string text = "The quick brown fox jumps over the lazy dog, twice over the lazy dog.";
    const std::string good = zip({{"a", text}});
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(~flipped[at]);
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            const test::TempFolder folder;
            if (unpackArchive(damaged, folder.path()))
                EXPECT_EQ(folder.read("a"), text) << "byte " << at;
            else
                EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "byte " << at;
        }
    }
}

TEST_F(Downloads, RoomPacksRunSideBySideAtTheScreensResolution) {
    server.setHandler([](const test::HttpRequest& request) {
        return HttpResponse::ok(zip({{"room/" + request.target.substr(1, 1) + "/art.png", "art"}}));
    });
    auto* downloader = RoomDownloader::sharedDownloader();
    downloader->addRoomToDownload(server.url("/1.zip"));
    downloader->addRoomToDownload(server.url("/1.zip"));
    engine::Director::shared().setContentScaleFactor(2);
    downloader->addRoomToDownload(server.url("/2.zip"));
    engine::Director::shared().setContentScaleFactor(1);
    downloader->addRoomToDownload(server.url("/3.ZIP"));
    downloader->downloadRoom("../escaped.zip", server.url("/4.zip"));
    settle();

    EXPECT_THAT(fetched(), UnorderedElementsAre("/1_sd.zip", "/2_hd.zip"));
    EXPECT_THAT(writableFiles(), UnorderedElementsAre("room/1/art.png", "room/2/art.png"));

    downloader->addRoomToDownload(server.url("/1.zip"));
    settle();
    EXPECT_EQ(fetched().size(), 3U) << "a finished pack can be fetched again";
}

TEST_F(Downloads, AdMediaFollowTheRepliesAndFallBackAfterAFailure) {
    engine::KeyValueStore::shared().setInt("__media_version__", 3);
    const auto announceFive = [this](HttpResponse pack) {
        server.enqueue(reply(R"({"med_ver": 5})"));
        server.enqueue(std::move(pack));
        ServerAPIUtils::post(ApiRequest(), caller->membership, {}, {});
        settle();
    };
    const auto pack = HttpResponse::ok(zip({{"promo/sale.png", "art"}}));

    announceFive({404});
    announceFive(HttpResponse::ok("broken"));
    EXPECT_EQ(storedMediaVersion(), 3);
    announceFive(pack);
    EXPECT_EQ(storedMediaVersion(), 5);
    EXPECT_THAT(writableFiles(), ElementsAre("ads_media/promo/sale.png"));
    AdResourceDownloader::verifyAdResource();
    announceFive(pack);
    announceFive(pack);

    const std::string difference = "/data/respack/adsres/5/3/medias.zip";
    EXPECT_THAT(fetched(), ElementsAre(difference, difference, difference, "/data/respack/adsres/5/0/medias.zip"));
}

TEST_F(Downloads, AVersionAnnouncedDuringADownloadIsNeitherStoredNorSkipped) {
    server.setHandler([](const auto&) { return HttpResponse::ok(zip({{"a", "a"}})); });
    auto* downloader = AdResourceDownloader::sharedDownloader();
    downloader->updateWithMediaVersion(2);
    downloader->updateWithMediaVersion(3);
    settle();
    EXPECT_EQ(storedMediaVersion(), 2);

    downloader->updateWithMediaVersion(4);
    settle();
    EXPECT_THAT(fetched(), ElementsAre("/data/respack/adsres/2/0/medias.zip", "/data/respack/adsres/4/2/medias.zip"));
}

} // namespace
