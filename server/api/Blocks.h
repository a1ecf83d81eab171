#pragma once

#include "server/api/Call.h"

/// An information block answers one member of a request's "getinfo". See docs/protocol.md.
namespace server::blocks {

using Block = Json::Value(Call&, const Arguments&);

// CatalogueBlocks.cpp
Block clientInfo, dataFiles, tips, levels, rooms, collections, achievements, trophies;

// ShopBlocks.cpp
Block items, shopItems, upsellItems, products, promotions, specialOffers;

// PlayerBlocks.cpp
Block userInfo, userItems, userCollections, userStatistics, userAchievements, achievementAlert, dailyBonus, secretRooms;

// RoomBlocks.cpp
Block roomStatus, roundStatus, rankList, rankPrizes, finishedTournaments;

} // namespace server::blocks
