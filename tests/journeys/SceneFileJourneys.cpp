/*
 * Breaks one scene file at a time and checks that the game reports what is missing and still lets
 * the screen be used. SetUp builds a folder of links to the packaged files, damage() replaces one
 * link with a copy that lacks the chosen nodes and announces the expected error, and the steps of
 * the case then open the screen. The damage has to be done before those steps launch the game.
 */
#include "Inventory/InventoryHomeLayer.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Lobby/RoomDetailPopupLayer.h"
#include "tests/journeys/Journey.h"
#include "tests/support/TempFolder.h"

#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;

/// A scene file from which the nodes that an XPath picks have been taken out, and the error that this must bring.
struct Damage final {
    const char* name;
    const char* file;
    // An XPath; whatever it picks is removed together with its children.
    const char* removed;
    const char* error;
    // Starts from before the launch and goes far enough for the damaged file to be loaded.
    std::function<void(test::GameRig&)> open;
};

// Found by GoogleTest through the type's namespace, so that a failure prints the name of the case
// and not the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

/// Plays with the packaged files, but for damaged copies of some scene files.
class DamagedScene : public JourneyWith<Damage> {
protected:
    void SetUp() override {
        const fs::path built = test::JavaHost::builtResources();
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            // The scene folder is not linked as a whole. It becomes a real folder with a link for
            // each file, so that a single scene can be replaced without touching the packaged one.
            if (entry.path().filename() != "ccbi")
                fs::create_symlink(entry.path(), _copy.path() / entry.path().filename());
        }
        fs::create_directory(_copy.path() / "ccbi");
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "ccbi"))
            fs::create_symlink(entry.path(), _copy.path() / "ccbi" / entry.path().filename());
        resources = _copy.path();
    }

    void damage(const Damage& damage) {
        const fs::path file = _copy.path() / "ccbi" / damage.file;
        pugi::xml_document scene;
        // The link is resolved to the packaged file. Comments are kept, which the default parsing
        // would drop, so the copy loses no more than the nodes removed.
        ASSERT_TRUE(scene.load_file(fs::canonical(file).c_str(), pugi::parse_default | pugi::parse_comments));
        const pugi::xpath_node_set removed = scene.select_nodes(damage.removed);
        // An XPath that picks nothing would leave the scene whole, and the expected error could
        // not be put down to the damage.
        ASSERT_FALSE(removed.empty()) << damage.removed;
        for (const pugi::xpath_node& node : removed)
            node.parent().remove_child(node.node());
        // The link has to go first, because saving through it would overwrite the packaged file.
        fs::remove(file);
        ASSERT_TRUE(scene.save_file(file.c_str()));
        expectError(damage.error);
    }

private:
    test::TempFolder _copy;
};

TEST_P(DamagedScene, ReportsWhatTheFileLacksAndTheScreenGoesOn) {
    damage(GetParam());
    GetParam().open(*this);
}

void openConnectionError(test::GameRig& rig) {
    // The failed login brings up the popup whose scene is damaged. It must still close, and the
    // second login must reach the lobby.
    rig.wire.spoil("user/login", Fault::Dropped);
    rig.launchToLogin();
    rig.chooseGuest();
    rig.waitFor<ConnectionErrorPopupLayer>();
    rig.tap("_close");
    rig.waitUntilGone<ConnectionErrorPopupLayer>();
    rig.chooseGuest();
    rig.waitForLobby();
}

void openLobby(test::GameRig& rig) {
    rig.loginAsGuest();
    rig.advance(2);
}

void openRoomDetails(test::GameRig& rig) {
    rig.loginAsGuest();
    rig.showRoom("Clover Meadow");
    // The details are opened by a tap on a fixed point, so the room has to be brought into view
    // first.
    rig.tap(engine::Vec2{445, 268});
    rig.waitFor<RoomDetailPopupLayer>();
    rig.tap("clickClose");
    rig.waitUntilGone<RoomDetailPopupLayer>();
}

void playRound(test::GameRig& rig) {
    rig.loginAsGuest();
    rig.enterRoom("Clover Meadow");
    rig.startRound(1, 1);
    // Ten balls and their daubs put the cells to use, so the card must stay playable without the
    // parts removed.
    rig.waitForBall(10);
    rig.daubDrawnCells();
}

void openWaitingRoom(test::GameRig& rig) {
    rig.loginAsGuest();
    rig.enterRoom("Clover Meadow");
    rig.startRound(1);
}

// There are two kinds of error: a node that a member needs, told by the member's name, and a node
// sought by its tag, told by the number. An XPath starting with two slashes searches the whole
// scene, and one starting at /scene a fixed place.
const Damage damages[] = {
    {"ConnectionErrorWithoutItsText", "ConnectionErrorPopupLayer.ccbi", "//*[@member='_label']",
     "ccbi/ConnectionErrorPopupLayer.ccbi: no node for the member _label", openConnectionError},
    {"LobbyWithoutItsCounters", "InventoryHomeLayer.ccbi", "/scene/layer[@member='_homeLayer']/node[@tag='5']",
     "ccbi/InventoryHomeLayer.ccbi has no node tagged 5", openLobby},
    {"LobbyWithoutItsTimers", "InventoryHomeLayer.ccbi", "/scene/layer[@member='_homeLayer']/node[@tag='2']",
     "ccbi/InventoryHomeLayer.ccbi has no node tagged 2", openLobby},
    {"MenuBarWithoutTheLevel", "InventoryMenuLayer.ccbi", "//*[@member='_menuLayer']/node[@tag='2']",
     "ccbi/InventoryMenuLayer.ccbi has no node tagged 2", openLobby},
    {"RoomDetailsWithoutThePattern", "RoomDetailPopupLayer.ccbi", "//*[@member='_winPatternImage']",
     "ccbi/RoomDetailPopupLayer.ccbi: no node for the member _winPatternImage", openRoomDetails},
    {"CardWithoutItsAutoDaub", "InGameCardNode.ccbi", "/scene/node[@tag='3']",
     "ccbi/InGameCardNode.ccbi has no node tagged 3", playRound},
    {"CellsWithoutTheirNumbers", "InGameCardNode.ccbi", "//label[@tag='4']",
     "ccbi/InGameCardNode.ccbi has no node tagged 4", playRound},
    {"WaitingRoomWithoutTheRoomsName", "WaitingRoomLayer_i_ipad.ccbi", "/scene/label[@tag='6']",
     "ccbi/WaitingRoomLayer_i_ipad.ccbi has no node tagged 6", openWaitingRoom},
};

INSTANTIATE_TEST_SUITE_P(Scenes, DamagedScene, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
