/*
 * Checks file lookup, property list parsing and the key-value store against real files in the
 * fixture's folder. The three fixture names are aliases that merely group the tests. Store tests
 * prove what was saved by opening a second store on the same folder or by looking for the document
 * itself. Expected failures are taken from the error log.
 */
#include "FilesFixture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/PropertyList.h"

#include <thread>

using namespace engine;
using namespace testing;

using Files = FilesFixture;
using PropertyLists = FilesFixture;
using Store = FilesFixture;

TEST_F(Files, ResourceFolderComesBeforeTheRootAndOnlyLoadingComplains) {
    write("asset/HD/a.png", "sharp");
    write("a.png", "plain");
    // The explicit length keeps the zero byte and what follows; a plain literal would end at "x".
    write("click.mp3", std::string("x\0y", 3));
    FileUtils::setResourceFolder("asset/HD");

    EXPECT_EQ(FileUtils::read("a.png"), "sharp");
    // A full path is read as it stands, without a look in the resource folder.
    EXPECT_EQ(FileUtils::read(folder + "a.png"), "plain");
    EXPECT_EQ(FileUtils::read("click.mp3"), std::string("x\0y", 3));
    EXPECT_FALSE(FileUtils::exists("b.png"));
    EXPECT_FALSE(FileUtils::exists("asset"));
    // Asking whether a file exists logs nothing, so this has to come before the failing read,
    // which does log.
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_FALSE(FileUtils::read("b.png"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("b.png")));
}

TEST_F(Files, OutsideNamesCannotLeaveTheirFolder) {
    // A "." segment is dropped, while dots within a file name are kept.
    EXPECT_EQ(FileUtils::pathInside("/data", "room/./7/a..b.png"), "/data/room/7/a..b.png");
    EXPECT_EQ(FileUtils::pathInside("/data/", "room/"), "/data/room/");
    // Names that resolve to the folder itself, such as "a/..", are refused like those that lead
    // out of it.
    for (const char* name : {"", ".", "./", "..", "../x", "a/../../x", "a/..", "/etc/passwd"})
        EXPECT_FALSE(FileUtils::pathInside("/data", name)) << name;
    // The length of 4 carries the zero byte into the call; as a C string this would be just "..".
    EXPECT_FALSE(FileUtils::pathInside("/data", std::string_view("..\0x", 4)));
}

TEST_F(PropertyLists, NumbersAndTextsConvertAndWhatIsMissingFallsBack) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>button</key><dict><key>x</key><string> -12.5</string><key>y</key><integer>40</integer></dict>
        <key>dangling</key><key>flags</key><array><true/><false/></array>
        <key>huge</key><real>1e40</real></dict></plist>)",
                                          "meta.plist");
    // Leading space in a number is skipped.
    EXPECT_EQ(list["button"]["x"].asFloat(), -12.5f);
    EXPECT_EQ(list["button"]["y"].asString(), "40");
    // 1e40 does not fit an int and is clamped to the largest one.
    EXPECT_EQ(list["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE(list["flags"].asArray().at(0).asBool());
    // A key followed by another key has no value and is dropped, without upsetting the pair after
    // it.
    EXPECT_FALSE(list.contains("dangling"));
    // A text key on an array gives a null value, which can be indexed again, so the chain ends in
    // the fallback.
    EXPECT_EQ(list["flags"]["no"]["such"].asInt(7), 7);

    for (const char* broken : {"", "<plist><dict>", "<html/>"}) {
        EXPECT_TRUE(PropertyList::parse(broken, "meta.plist").isNull());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("meta.plist")));
    }
}

TEST_F(Store, ValuesSurviveARestartExactly) {
    // Holds markup characters, outer spaces, a carriage return and the control character 1, which
    // XML 1.0 cannot hold even as a character reference.
    const std::string awkward = " <a & \"b\">\r\n\t\x01 é🎉 ";
    KeyValueStore store(folder);
    store.setString("gifts:12 <x>", awkward);
    store.setInt("chips", -2147483647);
    // Takes 16 significant digits to come back as the same double.
    store.setDouble("stamp", 1798292104.123456);
    store.setFloat("volume", 0.3f);
    store.setBool("sound", false);
    store.setString("token", "secret");
    store.setString("token", "");
    ASSERT_TRUE(store.flush());

    KeyValueStore again(folder);
    EXPECT_EQ(again.getString("gifts:12 <x>"), awkward);
    EXPECT_EQ(again.getInt("chips"), -2147483647);
    EXPECT_EQ(again.getDouble("stamp"), 1798292104.123456);
    EXPECT_EQ(again.getFloat("volume"), 0.3f);
    // The fallback is true, so only a stored false can pass.
    EXPECT_FALSE(again.getBool("sound", true));
    EXPECT_EQ(again.getString("token", "absent"), "absent");
}

TEST_F(Store, TouchesTheDiskOnlyForAChangeAndOnceForABatch) {
    KeyValueStore store(folder);
    {
        const KeyValueStore::Batch batch(store);
        store.setInt("chips", 5);
        // An open batch holds back even an explicit flush; the save comes when the batch goes out
        // of scope.
        store.flush();
        EXPECT_FALSE(FileUtils::exists(store.documentPath()));
    }
    // Succeeds only if the batch's end wrote the document. Setting the same value again must then
    // not bring it back.
    ASSERT_TRUE(std::filesystem::remove(store.documentPath()));
    store.setInt("chips", 5);
    store.flush();
    EXPECT_FALSE(FileUtils::exists(store.documentPath()));
}

TEST_F(Store, AFailedSaveIsReportedAndMadeUpFor) {
    KeyValueStore store(folder);
    // A directory in the document's place makes the save fail.
    std::filesystem::create_directory(store.documentPath());
    store.setInt("chips", 5);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(takeErrors(), SizeIs(1));

    std::filesystem::remove(store.documentPath());
    // No value is set in between: the failed save has left the change pending.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(folder).getInt("chips"), 5);
}

TEST_F(Store, UnreadableDocumentsAreSetAside) {
    for (const char* broken : {"<store><entry key=", "second"}) {
        write(KeyValueStore::documentName, broken);
        KeyValueStore store(folder);
        store.setInt("chips", 1);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_THAT(takeErrors(), SizeIs(2));
    EXPECT_EQ(FileUtils::read("store.xml.unreadable"), "<store><entry key=");
    // The second document gets a numbered name, so the first one set aside is not overwritten.
    EXPECT_EQ(FileUtils::read("store.xml.unreadable-2"), "second");
}

TEST_F(Store, ThreadsLoseNoUpdate) {
    FileUtils::setWritableFolder(folder + "player");
    const auto count = [] {
        for (int turn = 0; turn < 20; ++turn) {
            // The batch has to keep other threads out from the read to the write; otherwise two
            // could read the same count and one increment would be lost. Three threads of 20 turns
            // make 60.
            const KeyValueStore::Batch batch;
            KeyValueStore::shared().setInt("count", KeyValueStore::shared().getInt("count") + 1);
        }
    };
    { const std::jthread threads[] = {std::jthread(count), std::jthread(count), std::jthread(count)}; }
    EXPECT_EQ(KeyValueStore(folder + "player").getInt("count"), 60);
}
