#pragma once

#include "Services/Model/Records.h"

#include <span>

/// Each of these replaces one kind of record, inside its caller's transaction, and throws an `Error` that names the
/// step that failed.
namespace Database {

class Connection;

void writeLevels(Connection& db, const std::vector<Level>& levels);
void writeRooms(Connection& db, const std::vector<Room>& rooms);
void writeCollections(Connection& db, const std::vector<Collection>& collections);
void writeAchievements(Connection& db, const std::vector<Achievement>& achievements);
/// Nothing calls it: no screen shows trophies, and the catalogue update only checks them.
void writeTrophies(Connection& db, const std::vector<Trophy>& trophies);
void writeStoreProducts(Connection& db, const std::vector<AppStoreItem>& products);

/// Replaces the items and shop entries of the given types; of all types when none is given.
void writeItems(Connection& db, std::span<const ItemType> types, const std::vector<UpdateShopItem>& shop,
                const std::vector<Item>& items);

void writeDataVersion(Connection& db, int version);
void writeItemVersion(Connection& db, int version);
void writeMediaVersion(Connection& db, int version);
void writeRoomVersion(Connection& db, int roomId, int version);

} // namespace Database
