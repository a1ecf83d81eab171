#include "server/catalogue/Catalogue.h"

#include "server/common/Refusal.h"

namespace server {

const Room& Catalogue::room(int id) const {
    const Room* found = findById(rooms, id);
    require(found != nullptr, "There is no such room.");
    return *found;
}

const Item& Catalogue::item(int id) const {
    const Item* found = findById(items, id);
    require(found != nullptr, "There is no such item.");
    return *found;
}

const Product* Catalogue::findProduct(const std::string& storeId) const {
    const auto found = std::ranges::find(products, storeId, &Product::storeId);
    return found == products.end() ? nullptr : &*found;
}

const Collection* Catalogue::collectionOf(int roomId) const {
    const auto found = std::ranges::find(collections, roomId, &Collection::room);
    return found == collections.end() ? nullptr : &*found;
}

const Room& Catalogue::tournamentRoom() const {
    const auto found = std::ranges::find(rooms, RoomKind::Tournament, &Room::kind);
    require(found != rooms.end(), "There is no tournament.");
    return *found;
}

int Catalogue::autoDaubGems(const Room& inRoom, int cards) const {
    return (inRoom.autoDaubGems * cards * (100 - autoDaubDiscounts.at(cards - 1)) + 50) / 100;
}

} // namespace server
