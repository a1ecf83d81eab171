/*
 * Loads the catalogue and checks that its items, products and rooms refer to each other correctly.
 * A second test spoils one file in a copy and expects the error to name it.
 */
#include "server/catalogue/Catalogue.h"
#include "server/common/Text.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(ServerCatalogue, ItsFilesAgreeWithEachOther) {
    const Catalogue catalogue = Catalogue::load(MERROWDALE_CATALOGUE);
    std::set<int> itemIds;
    // insert returns false in its second member for an id already seen, which reveals duplicates.
    for (const Item& item : catalogue.items)
        EXPECT_TRUE(itemIds.insert(item.id).second) << item.id;
    for (const int id : catalogue.upsellItems)
        EXPECT_TRUE(catalogue.item(id).price) << id;

    const std::string store = readFile(catalogue.folder / "store.tsv").value();
    // The line break before and the tab after pin down the whole id, so coins1 would not match
    // inside coins10.
    for (const Product& product : catalogue.products)
        EXPECT_THAT(store, testing::HasSubstr('\n' + product.storeId + "\t$"));
    EXPECT_NE(catalogue.findProduct(catalogue.offerProduct), nullptr);

    for (const Room& room : catalogue.rooms) {
        // Holds both ways: a tournament has no collection, and any other room must have one.
        EXPECT_EQ(catalogue.collectionOf(room.id) == nullptr, room.kind == RoomKind::Tournament) << room.name;
        if (room.kind == RoomKind::Secret) {
            const Product* key = catalogue.findProduct(room.unlockProduct);
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->contents.at(0).itemId, room.ticket);
            // One purchase of the key has to bring enough tickets to open the room.
            EXPECT_GE(key->contents.at(0).amount, room.ticketsNeeded);
        }
    }
}

TEST(ServerCatalogue, AMistakeIsReportedWithItsFile) {
    const test::TempFolder folder;
    std::filesystem::copy(MERROWDALE_CATALOGUE, folder.path());
    folder.write("items.json", R"([{"id": 1, "type": "cions"}])");
    EXPECT_THAT([&] { (void)Catalogue::load(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("items.json: unknown value cions")));
}

} // namespace
} // namespace server
