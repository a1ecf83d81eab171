#pragma once

#include "server/Conditions.h"
#include "server/catalogue/Records.h"

#include <json/json.h>

#include <algorithm>
#include <filesystem>

namespace server {

/// Null when no record has the id.
template <typename Record>
[[nodiscard]] const Record* findById(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

/// The files of assets/catalogue, read once and never changed.
struct Catalogue final {
    /// Throws `std::runtime_error`, naming the file, when one is missing or wrong.
    [[nodiscard]] static Catalogue load(const std::filesystem::path& folder);

    // An unknown id is refused.
    [[nodiscard]] const Room& room(int id) const;
    [[nodiscard]] const Item& item(int id) const;

    // Null when there is none.
    [[nodiscard]] const Product* findProduct(const std::string& storeId) const;
    [[nodiscard]] const Collection* collectionOf(int roomId) const;

    [[nodiscard]] const Room& tournamentRoom() const;
    [[nodiscard]] int autoDaubGems(const Room& room, int cards) const;

    std::filesystem::path folder;

    std::vector<Room> rooms; ///< In the lobby's order.
    std::vector<Item> items;
    std::vector<Product> products;
    std::vector<Collection> collections;
    std::vector<Level> levels;
    std::vector<Achievement> achievements; ///< Chain by chain, lowest level first.
    std::vector<HousePlayer> house;
    std::vector<Campaign> campaigns;
    std::vector<DataFile> dataFiles;

    Conditions conditions; ///< Those that a server starts in.
    std::string appSize;
    std::string appLink;

    Bundle startingGoods;
    Bundle tutorialReward;
    int facebookCoins = 0;
    std::vector<int> dailyChips; ///< By the length of the streak; the last holds from then on.
    int giftsPerDay = 0;
    std::map<int, Bundle> notices;

    int waitAlone = 0;
    int waitInCompany = 0;
    std::vector<int> autoDaubDiscounts; ///< Per cent, by the number of cards.
    std::vector<int> upsellItems;
    std::vector<ChestPrize> chestPrizes;

    int tournamentHours = 0;
    int bestHouseScore = 0;
    Goods tournamentEntryReward;
    std::vector<RankPrize> rankPrizes;

    ItemType promotedType = ItemType::Chips;
    int promotionPercent = 0;
    std::string promotionImage;
    int offerId = 0;
    std::string offerProduct;

    std::vector<std::string> chatBefore;
    std::vector<std::string> chatDuring;
    std::vector<std::string> chatAfter;
    Json::Value tips; ///< As they go on the wire.
};

} // namespace server
