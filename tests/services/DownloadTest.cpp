/*
 * Downloads archives over HTTP and checks what is unpacked, which SQL scripts run and which
 * versions are remembered. The helpers at the top build sound, damaged, misleading and very large
 * archives in memory. A test queues or offers one, starts the download and lets settle() carry it
 * to the end, then looks at the callbacks, the files and the database. Data files, room packs and
 * ad media each have their own entry point, while unpackArchive is also tested directly, without a
 * server. A refused archive must leave no file behind, not even from its sound entries.
 */
#include "Services/Database/Connection.h"
#include "Services/Database/DBHelper.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "Services/Downloads/Archive.h"
#include "Services/Downloads/RoomDownloader.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "server/Server.h"
#include "tests/services/ClientFixture.h"

#include <Poco/Zip/Compress.h>

#include <cstring>
#include <fstream>

using test::HttpResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

std::string zip(const std::map<std::string, std::string>& files) {
    std::stringstream archive;
    // The second argument says that the output can be rewound, so Poco puts the sizes into the
    // entry's own header once they are known. withDeclaredSize relies on finding them there.
    Poco::Zip::Compress compress(archive, true);
    for (const auto& [name, bytes] : files) {
        std::istringstream content(bytes);
        compress.addFile(content, {}, name);
    }
    // close() writes the directory at the end of the archive; without it the bytes taken below
    // would not be a complete one.
    compress.close();
    return archive.str();
}

/// Reads as that many zero bytes, without holding them.
class Zeros final : public std::streambuf {
public:
    explicit Zeros(std::uint64_t count) : _left(count) {}

private:
    int_type underflow() override {
        if (_left == 0)
            return traits_type::eof();
        // Hands out at most one chunk of 65536 bytes at a time. For 65537 bytes the first call
        // offers a full chunk and the second a single byte.
        const auto size = static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(_left, _chunk.size()));
        _left -= static_cast<std::uint64_t>(size);
        setg(_chunk.data(), _chunk.data(), _chunk.data() + size);
        // The return value is the first character now available, here the zero byte, which is
        // different from eof().
        return 0;
    }

    std::array<char, 1 << 16> _chunk{};
    std::uint64_t _left;
};

/// Entries of zeros, which deflate to a thousandth of their size.
std::string zipOfZeros(std::size_t entries, std::uint64_t bytesEach) {
    std::stringstream archive;
    Poco::Zip::Compress compress(archive, true);
    for (std::size_t entry = 0; entry < entries; ++entry) {
        Zeros zeros(bytesEach);
        // The zeros are made while they are compressed, so a huge entry costs little memory on the
        // test's side.
        std::istream content(&zeros);
        compress.addFile(content, {}, fmt::format("zeros/{}", entry), Poco::Zip::ZipCommon::CM_DEFLATE,
                         Poco::Zip::ZipCommon::CL_SUPERFAST);
    }
    compress.close();
    return archive.str();
}

/// A figure of the process's memory, as /proc tells it.
std::uint64_t residentKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stoull(line.substr(field.size()));
    }
    return 0;
}

/// Claims a smaller size for the first entry, alike in its own header and in the directory.
std::string withDeclaredSize(std::string archive, std::uint32_t size) {
    // The uncompressed size lies 22 bytes into a local header and 24 into a directory entry, which
    // has one more two-byte version field before it. Changing only one of them would let a reader
    // notice the mismatch before inflating anything.
    for (const auto& [signature, offset] : {std::pair{"PK\x03\x04", 22}, std::pair{"PK\x01\x02", 24}})
        std::memcpy(archive.data() + archive.find(signature) + offset, &size, sizeof size);
    return archive;
}

/// POCO refuses to write a name that leads outside, so it goes in afterwards.
std::string zipWithEntryNamed(const std::string& name) {
    // The name is replaced by one of equal length, so the offsets and lengths stored in the
    // archive still hold. It occurs in the entry's header and again in the directory, hence the
    // loop. "harmless.txt" sorts before the run of z, so a sound entry comes first and has to
    // vanish as well.
    const std::string standIn(name.size(), 'z');
    std::string archive = zip({{"harmless.txt", "1"}, {standIn, "2"}});
    for (auto at = archive.find(standIn); at != std::string::npos; at = archive.find(standIn))
        archive.replace(at, name.size(), name);
    return archive;
}

class Downloads : public test::ClientFixture {
protected:
    // The reply must be queued before the call, because settle() runs the request to its end
    // before this returns.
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
            // The player's state is saved in the same folder at times that have nothing to do with
            // downloads.
            if (entry.is_regular_file() && entry.path().filename() != engine::KeyValueStore::documentName)
                names.push_back(entry.path().lexically_relative(folder / "files"));
        }
        return names;
    }

    [[nodiscard]] std::vector<std::string> fetched() const {
        std::vector<std::string> targets;
        for (const auto& request : server.requests()) {
            // Downloads are GET requests, so the posts to the game API stay out of the list.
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
    // The script may be named relative to the writable folder or by its full path inside it. The
    // versions 41 and 42 tell the two runs apart.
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
    // A real script that would run if it were reached, so the refusal cannot be put down to a
    // missing file.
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
    // The archive is good and the path exists, so it is the kind of address that is refused.
    download("file://" + folder.write("local.zip", good));
    EXPECT_THAT(takeHeard(), ElementsAre("error -1"));
}

/// The local server, offering whatever a test puts in its folder.
class OfferedDownloads : public Downloads {
protected:
    OfferedDownloads() {
        server::Options options;
        // The folders are members, so they exist before this body runs and can be handed to the
        // server here.
        options.dataFolder = folder / "server";
        options.filesFolder = offered.path();
        local.emplace(options);
    }

    std::string offer(const std::string& name, const std::string& bytes) {
        offered.write(name, bytes);
        return local->url() + "/" + name;
    }

    test::TempFolder offered;
    test::TempFolder elsewhere;
    // Declared last and so destroyed first: the server stops before the folders it serves are
    // removed.
    std::optional<server::Server> local;
};

TEST_F(OfferedDownloads, APatchChangesTheGameDatabaseAndReachesNoOtherFile) {
    ASSERT_EQ(DBHelper::getInstance()->insertFBGiftNotification({"me", "kept", 5, "55", "Ann", 100, {}}), 1);
    const std::string extension = fmt::format("load_extension('{}')", elsewhere / "extension.so");
    // `runs` says whether a line has to take effect; the others must be logged as skipped, with
    // the script going on after them. Refused are statements that reach another file, the
    // temporary schema or an extension, while ordinary changes to tables, indexes and triggers go
    // through.
    const struct {
        std::string sql;
        bool runs = true;
    } lines[] = {
        {"UPDATE version SET med_ver = 7"},
        {fmt::format("VACUUM INTO '{}'", elsewhere / "copy.db"), false},
        {fmt::format("ATTACH '{}' AS u; DELETE FROM u.fb_gift_notification", DBHelper::path(Database::DBType::User)),
         false},
        {fmt::format("ATTACH '{}' AS made", elsewhere / "made.db"), false},
        {"CREATE TEMP TABLE scratch (x)", false},
        {"VACUUM", false},
        {fmt::format("PRAGMA temp_store_directory = '{}'", elsewhere.path().string()), false},
        {fmt::format("SELECT {}", extension), false},
        {"SELECT fts3_tokenizer('simple')", false},
        {"PRAGMA temp.user_version = 3", false},
        {"CREATE TABLE patched (id INTEGER PRIMARY KEY, a, b, c)"},
        {"INSERT INTO patched (a, b, c) VALUES (1, 'two', 3)"},
        {"CREATE TRIGGER noted AFTER INSERT ON patched BEGIN UPDATE version SET i18n_ver = new.a; END"},
        {fmt::format("CREATE TRIGGER loads AFTER UPDATE ON patched BEGIN SELECT {}; END", extension)},
        {"ALTER TABLE patched RENAME TO renamed"},
        {"ALTER TABLE renamed RENAME COLUMN b TO bb"},
        {"ALTER TABLE renamed DROP COLUMN c"},
        {"ALTER TABLE renamed ADD COLUMN d INTEGER NOT NULL DEFAULT 4"},
        {"CREATE INDEX renamed_bb ON renamed (bb)"},
        {"INSERT INTO renamed (a, bb) VALUES (9, 'ten')"},
        {"UPDATE renamed SET a = 2", false},
        {"CREATE TEMP TRIGGER watched AFTER INSERT ON main.renamed BEGIN SELECT 1; END", false},
        {"PRAGMA writable_schema = ON"},
        {"INSERT INTO sqlite_temp_master VALUES ('table', 'smuggled', 'smuggled', 0, 'CREATE TABLE smuggled (x)')",
         false},
        {"PRAGMA writable_schema = OFF"},
        {"UPDATE version SET srv_ver = 8"},
    };
    std::string script;
    for (const auto& line : lines)
        script += line.sql + '\n';
    download(offer("patch.zip", zip({{"patch/run.sql", script}})), "patch/run.sql");

    EXPECT_THAT(takeHeard(), ElementsAre("done 1"));
    for (std::size_t line = 0; line < std::size(lines); ++line)
        EXPECT_EQ(log.contains(fmt::format("skipped line {} ", line + 1)), !lines[line].runs) << lines[line].sql;
    const DataVersion version = DBHelper::getInstance()->getDataVersion();
    // 7 comes from the first line and 8 from the last, past all the refusals. 9 comes from the
    // trigger, made after the row with a = 1 and so fired only by the later insert of 9, when the
    // table had already been renamed.
    EXPECT_EQ(std::tie(version.medVer, version.i18nVer, version.srvVer), std::tuple(7, 9, 8));
    Database::Connection db(DBHelper::path(Database::DBType::Game));
    EXPECT_THAT(db.column<std::string>("SELECT name FROM pragma_table_info('renamed')"),
                ElementsAre("id", "a", "bb", "d"));
    // The old row received the default 4 for the added column. Its a is still 1, because the
    // update to 2 fires the trigger that loads an extension and is refused with it.
    EXPECT_THAT(db.column<std::string>("SELECT a || ' ' || bb || ' ' || d FROM renamed ORDER BY id"),
                ElementsAre("1 two 4", "9 ten 4"));
    EXPECT_THAT(db.column<std::string>("SELECT type || ' ' || name FROM sqlite_master WHERE tbl_name = 'renamed'"),
                UnorderedElementsAre("table renamed", "trigger noted", "trigger loads", "index renamed_bb"));
    // Renaming has to reach the stored text of the triggers too, or they would still speak of a
    // table that is gone.
    EXPECT_THAT(db.column<std::string>("SELECT name FROM sqlite_master WHERE sql LIKE '%patched%'"), IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_EQ(DBHelper::getInstance()->getFBGiftNotifications("me").size(), 1U);
}

TEST_F(OfferedDownloads, AnArchiveBeyondTheBoundsIsRefusedBeforeItFillsMemoryOrDisk) {
    const auto entry = ArchiveBounds::entryBytes;
    // Each archive steps just over one bound. The number of entries that add up is the total
    // divided by the size of one, rounded down, plus one, so their sum is above the total while
    // each alone is allowed. The one that lies declares 1024 bytes and inflates to the full size
    // of an entry.
    const struct {
        const char* what;
        std::string archive;
        const char* reason;
    } cases[] = {
        {"one large entry", zipOfZeros(1, entry + 1), "more than any pack may"},
        {"entries that add up", zipOfZeros(ArchiveBounds::totalBytes / entry + 1, entry), "more than any pack may"},
        {"a size that lies", withDeclaredSize(zipOfZeros(1, entry), 1024), "more than it declares"},
        {"too many entries", zipOfZeros(ArchiveBounds::entries + 1, 0), "too many entries"},
    };
    for (const auto& [what, archive, reason] : cases) {
        SCOPED_TRACE(what);
        download(offer("bomb.zip", archive));
        EXPECT_THAT(takeHeard(), ElementsAre("error -1"));
        EXPECT_TRUE(log.contains(reason));
        EXPECT_THAT(writableFiles(), IsEmpty());
    }
}

TEST(Archive, EntriesGoToTheDiskAsTheyInflate) {
    // In this style the child process starts the program afresh, so it does not inherit the memory
    // that earlier tests have used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::LogCapture quiet;
    const test::TempFolder folder;
    const std::uint64_t size = ArchiveBounds::entryBytes;
    const std::string archive = zipOfZeros(1, size);
    // Resident memory, not a limit on what may be reserved: a sanitizer reserves a great deal that it never touches.
    const auto unpackWatched = [&] {
        // The stream is a temporary and closes at the end of the statement, so the reset has
        // happened before the first reading.
        std::ofstream("/proc/self/clear_refs") << "5"; // The peak starts again from what is resident now.
        const std::uint64_t before = residentKiB("VmRSS:");
        const bool whole =
            unpackArchive(archive, folder.path()) && std::filesystem::file_size(folder / "zeros/0") == size;
        // The growth from the resident size to the later peak, turned from KiB into bytes by the
        // shift.
        const std::uint64_t grown = (residentKiB("VmHWM:") - before) << 10;
        // Exit code 1 means that the entry was not unpacked whole, 2 that memory grew by more than
        // a quarter of its size, as it would if the entry were held in memory before being
        // written.
        std::exit(!whole ? 1 : grown > size / 4 ? 2 : 0);
    };
    EXPECT_EXIT(unpackWatched(), testing::ExitedWithCode(0), "");
}

TEST(Archive, DamageAnywhereNeverYieldsWrongBytes) {
    const test::LogCapture quiet;
    const std::string text = "The quick brown fox jumps over the lazy dog, twice over the lazy dog.";
    const std::string good = zip({{"a", text}});
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] = static_cast<char>(~flipped[at]);
        // Each position is tried in two ways: with all bits of that byte inverted and with the
        // archive cut off just before it. Some bytes do not affect the contents, so unpacking may
        // succeed, but then the text must be exact; otherwise the folder must be empty.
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
        // The character after the slash is the room: "/2_hd.zip" gives an archive with
        // room/2/art.png.
        return HttpResponse::ok(zip({{"room/" + request.target.substr(1, 1) + "/art.png", "art"}}));
    });
    auto* downloader = RoomDownloader::sharedDownloader();
    downloader->addRoomToDownload(server.url("/1.zip"));
    // A pack that is already waiting or running is not queued again.
    downloader->addRoomToDownload(server.url("/1.zip"));
    engine::Director::shared().setContentScaleFactor(2);
    downloader->addRoomToDownload(server.url("/2.zip"));
    // The scale is set back before anything has settled, and room 2 still arrives as _hd, so the
    // resolution is chosen when the pack is added.
    engine::Director::shared().setContentScaleFactor(1);
    downloader->addRoomToDownload(server.url("/3.ZIP"));
    // Neither the ending .ZIP above nor a name leading out of the folder causes a request.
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
        // The server answers in the order of its queue. The reply to the post comes first, and the
        // version in it sets off the request that takes the pack.
        server.enqueue(reply(R"({"med_ver": 5})"));
        server.enqueue(std::move(pack));
        ServerAPIUtils::post(ApiRequest(), caller->membership, {}, {});
        settle();
    };
    const auto pack = HttpResponse::ok(zip({{"promo/sale.png", "art"}}));

    announceFive({404});
    announceFive(HttpResponse::ok("broken"));
    // After a 404 and after an archive that cannot be read the old version stays, so the same
    // difference is asked for again.
    EXPECT_EQ(storedMediaVersion(), 3);
    announceFive(pack);
    EXPECT_EQ(storedMediaVersion(), 5);
    EXPECT_THAT(writableFiles(), ElementsAre("ads_media/promo/sale.png"));
    // The last two announcements cause only one more fetch between them, and its path names 0 as
    // the version to start from.
    AdResourceDownloader::verifyAdResource();
    announceFive(pack);
    announceFive(pack);

    const std::string difference = "/data/respack/adsres/5/3/medias.zip";
    // The path names the announced version and then the one to start from, so 5/3 leads from the
    // stored 3 to 5.
    EXPECT_THAT(fetched(), ElementsAre(difference, difference, difference, "/data/respack/adsres/5/0/medias.zip"));
}

TEST_F(Downloads, AVersionAnnouncedDuringADownloadIsNeitherStoredNorSkipped) {
    server.setHandler([](const auto&) { return HttpResponse::ok(zip({{"a", "a"}})); });
    auto* downloader = AdResourceDownloader::sharedDownloader();
    downloader->updateWithMediaVersion(2);
    // The download for 2 has not been settled yet. Storing 3 would claim a pack that was never
    // fetched, so 2 is stored once it is done.
    downloader->updateWithMediaVersion(3);
    settle();
    EXPECT_EQ(storedMediaVersion(), 2);

    // The next path runs from 2 to 4, so what version 3 brought is covered although it was never
    // fetched by itself.
    downloader->updateWithMediaVersion(4);
    settle();
    EXPECT_THAT(fetched(), ElementsAre("/data/respack/adsres/2/0/medias.zip", "/data/respack/adsres/4/2/medias.zip"));
}

} // namespace
