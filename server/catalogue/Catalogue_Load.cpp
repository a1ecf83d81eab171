#include "server/catalogue/Catalogue.h"

#include "server/common/Json.h"
#include "server/common/Text.h"

#include <fmt/format.h>

namespace server {
namespace {

using Json::Value;

constexpr int FirstAchievementId = 200000;
constexpr int AchievementIdsPerChain = 100;

template <typename Key, typename Meaning>
Meaning lookUp(const std::map<Key, Meaning>& table, const Key& key) {
    const auto found = table.find(key);
    if (found == table.end())
        throw std::runtime_error(fmt::format("unknown value {}", key));
    return found->second;
}

ItemType itemType(const std::string& name) {
    using enum ItemType;
    static const std::map<std::string, ItemType> types{
        {"coins", Coins},         {"chips", Chips},          {"keys", Keys},     {"power", Power},
        {"gems", Gems},           {"treasure", Treasure},    {"dauber", Dauber}, {"frame", Frame},
        {"wildcard", Wildcard},   {"combo", Combo},          {"ticket", Ticket}, {"multiplier", Multiplier},
        {"unlimited", Unlimited}, {"experience", Experience}};
    return lookUp(types, name);
}

template <typename Element>
std::vector<Element> listOf(const Value& array) {
    std::vector<Element> list;
    for (const Value& element : array)
        list.push_back(element.as<Element>());
    if (list.empty())
        throw std::runtime_error("a list is missing or empty");
    return list;
}

/// Reads {"coins": 100, "keys": 1}.
Bundle bundle(const Value& amounts) {
    Bundle result;
    for (const std::string& name : amounts.getMemberNames())
        result.push_back({itemType(name), amounts[name].asInt()});
    std::ranges::sort(result, {}, &Goods::type);
    return result;
}

Goods goods(const Value& amount) {
    return bundle(amount).at(0);
}

/// What an entry of items.json or products.json gives its buyer.
Goods contentsOf(const Value& entry) {
    const ItemType type = itemType(entry["type"].asString());
    const bool package = entry.isMember("amount") && type != ItemType::Ticket;
    return {type, entry.get("minutes", entry.get("amount", 1)).asInt(), package ? 0 : entry["id"].asInt()};
}

void readRoom(Catalogue& catalogue, const Value& entry) {
    static const std::map<std::string, RoomKind> kinds{
        {"normal", RoomKind::Normal}, {"tournament", RoomKind::Tournament}, {"secret", RoomKind::Secret}};
    // Codes 2 and 6 draw five balls at a time, every 20 and 18 seconds.
    static const std::map<int, double> secondsPerBall{{1, 5.0}, {2, 4.0}, {3, 3.5}, {4, 2.5}, {5, 3.0},
                                                      {6, 3.6}, {7, 6.0}, {8, 4.0}, {9, 7.0}};
    Room& room = catalogue.rooms.emplace_back();
    room.id = entry["id"].asInt();
    room.name = entry["name"].asString();
    room.description = entry["description"].asString();
    room.kind = lookUp(kinds, entry["kind"].asString());
    room.level = entry["level"].asInt();
    room.downloaded = entry["downloaded"].asBool();
    room.artVersion = entry["art_version"].asInt();
    room.patterns = listOf<int>(entry["patterns"]);
    room.patternText = entry["pattern_text"].asString();

    const Value& pace = entry["pace"];
    room.interval = pace["interval"].asInt();
    room.secondsPerBall = lookUp(secondsPerBall, room.interval);
    room.firstBallDelay = pace["first_ball_delay"].asInt();
    room.balls = pace["balls"].asInt();
    room.bingos = pace["bingos"].asInt();
    room.endSeconds = pace["end_seconds"].asInt();

    const Value& prices = entry["prices"];
    room.cardChips = prices["card"].asInt();
    room.treasureCardGems = prices["treasure_card"].asInt();
    room.autoDaubGems = prices["auto_daub"].asInt();
    room.moreBalls = goods(prices["more_balls"]);

    const Value& payout = entry["payout"];
    room.experienceFactor = payout["experience"].asInt();
    room.treasureExperienceFactor = payout["treasure_experience"].asInt();
    room.coinFactor = payout["coins"].asInt();
    for (const std::string& winners : payout["chips_by_winners"].getMemberNames())
        room.chipsByWinners[std::stoi(winners)] = payout["chips_by_winners"][winners].asInt();

    room.powerDaubs = entry["power"]["daubs"].asInt();
    room.powerCooldown = entry["power"]["cooldown"].asInt();
    room.ticket = entry["unlock"]["ticket"].asInt();
    room.ticketsNeeded = entry["unlock"]["count"].asInt();
    room.unlockProduct = entry["unlock"]["product"].asString();
}

Item& addItem(Catalogue& catalogue, const Value& entry, ItemType type) {
    Item& item = catalogue.items.emplace_back();
    item.id = entry["id"].asInt();
    item.type = type;
    item.name = entry["name"].asString();
    item.contents = {type, 1, item.id};
    return item;
}

void readItem(Catalogue& catalogue, const Value& entry) {
    Item& item = addItem(catalogue, entry, itemType(entry["type"].asString()));
    item.contents = contentsOf(entry);
    item.usualAmount = entry.get("usual_amount", item.contents.amount).asInt();
    if (entry.isMember("price"))
        item.price = goods(entry["price"]);
    item.tag = entry["tag"].asString();
    item.giftable = entry["gift"].asBool();
    item.level = entry["level"].asInt();
    item.odds = entry["odds"].asInt();
}

void readCollection(Catalogue& catalogue, const Value& entry) {
    static const std::map<std::string, Rarity> rarities{
        {"common", Rarity::Common}, {"rare", Rarity::Rare}, {"legendary", Rarity::Legendary}};
    Collection& collection = catalogue.collections.emplace_back();
    collection.id = entry["id"].asInt();
    collection.room = catalogue.room(entry["room"].asInt()).id;
    collection.dailyChips = entry["daily_chips"].asInt();
    collection.gems = entry["gems"].asInt();

    const auto addMember = [&](const Value& member, ItemType type) -> Item& {
        Item& item = addItem(catalogue, member, type);
        item.room = collection.room;
        item.collection = collection.id;
        return item;
    };
    collection.frame = addMember(entry["frame"], ItemType::Frame).id;
    for (const Value& treasure : entry["treasures"]) {
        Item& item = addMember(treasure, ItemType::Treasure);
        item.rarity = lookUp(rarities, treasure["rarity"].asString());
        item.giftable = item.rarity != Rarity::Legendary;
        if (item.rarity == Rarity::Common)
            item.price = Goods{ItemType::Coins, entry["treasure_price"].asInt()};
        collection.treasures.push_back(item.id);
    }
}

void readProduct(Catalogue& catalogue, const Value& entry) {
    Product& product = catalogue.products.emplace_back();
    product.id = entry["id"].asInt();
    product.storeId = entry["product"].asString();
    product.type = itemType(entry["type"].asString());
    product.name = entry["name"].asString();
    product.contents = product.type == ItemType::Combo ? bundle(entry["contents"]) : Bundle{contentsOf(entry)};
    product.tag = entry["tag"].asString();
    product.level = entry["level"].asInt();
    product.purchases = entry["purchases"].asInt();
    product.hidden = entry["hidden"].asBool();
}

void readLevel(Catalogue& catalogue, const Value& entry) {
    catalogue.levels.push_back(
        {entry["level"].asInt(), entry["experience"].asInt(), entry["coins"].asInt(), entry["chips"].asInt()});
}

void readChain(Catalogue& catalogue, const Value& entry) {
    const int chain = entry["chain"].asInt();
    for (int level = 0; const Value& step : entry["levels"]) {
        ++level;
        const int target = step["target"].asInt();
        catalogue.achievements.push_back({.id = FirstAchievementId + chain * AchievementIdsPerChain + level,
                                          .chain = chain,
                                          .level = level,
                                          .name = entry["name"].asString(),
                                          .description = fmt::format(fmt::runtime(entry["text"].asString()), target),
                                          .counter = entry["counter"].asString(),
                                          .target = target,
                                          .reward = bundle(step["reward"]),
                                          .days = entry["days"].asInt()});
    }
}

void readCampaign(Catalogue& catalogue, const Value& entry) {
    catalogue.campaigns.push_back({entry["id"].asInt(), entry["name"].asString(), entry["description"].asString(),
                                   entry["package"].asString(), entry["coins"].asInt()});
}

void readReleases(Catalogue& catalogue, const Value& world) {
    Conditions& conditions = catalogue.conditions;
    conditions.serverVersion = world["versions"]["server"].asInt();
    conditions.mediaVersion = world["versions"]["media"].asInt();
    conditions.dataVersion = world["versions"]["data"].asInt();
    conditions.itemVersion = world["versions"]["item"].asInt();
    conditions.appVersion = world["app"]["version"].asString();
    catalogue.appSize = world["app"]["size"].asString();
    catalogue.appLink = world["app"]["link"].asString();
    for (const Value& file : world["data_files"]) {
        catalogue.dataFiles.push_back(
            {file["id"].asInt(), file["media_version"].asInt(), file["folder"].asString(), file["sql"].asString()});
    }
}

void readRewards(Catalogue& catalogue, const Value& world) {
    catalogue.startingGoods = bundle(world["new_player"]);
    const Value& powers = world["new_player_powers"];
    for (const std::string& id : powers.getMemberNames())
        catalogue.startingGoods.push_back({ItemType::Power, powers[id].asInt(), catalogue.item(std::stoi(id)).id});
    catalogue.tutorialReward = bundle(world["tutorial_reward"]);
    catalogue.facebookCoins = world["facebook_coins"].asInt();
    catalogue.dailyChips = listOf<int>(world["daily_chips_by_streak"]);
    catalogue.giftsPerDay = world["gifts_per_day"].asInt();
    for (const std::string& id : world["notices"].getMemberNames())
        catalogue.notices[std::stoi(id)] = bundle(world["notices"][id]);
    for (const Value& prize : world["chest"])
        catalogue.chestPrizes.push_back({prize["odds"].asInt(), goods(prize["reward"])});
}

void readEvents(Catalogue& catalogue, const Value& world) {
    const Value& tournament = world["tournament"];
    catalogue.tournamentHours = std::max(tournament["hours"].asInt(), 1);
    catalogue.bestHouseScore = tournament["best_house_score"].asInt();
    catalogue.tournamentEntryReward = goods(tournament["entry_reward"]);
    for (const Value& prize : tournament["prizes"])
        catalogue.rankPrizes.push_back({prize["from"].asInt(), prize["to"].asInt(), bundle(prize["reward"])});

    catalogue.promotedType = itemType(world["promotion"]["type"].asString());
    catalogue.promotionPercent = world["promotion"]["bonus_percent"].asInt();
    catalogue.promotionImage = world["promotion"]["image"].asString();
    catalogue.offerId = world["special_offer"]["id"].asInt();
    catalogue.offerProduct = world["special_offer"]["product"].asString();
}

void readWorld(Catalogue& catalogue, const Value& world) {
    readReleases(catalogue, world);
    readRewards(catalogue, world);
    readEvents(catalogue, world);
    catalogue.waitAlone = world["wait_seconds"]["alone"].asInt();
    catalogue.waitInCompany = world["wait_seconds"]["in_company"].asInt();
    catalogue.autoDaubDiscounts = listOf<int>(world["auto_daub_discounts"]);
    catalogue.upsellItems = listOf<int>(world["upsell_items"]);
    catalogue.chatBefore = listOf<std::string>(world["house_chat"]["before"]);
    catalogue.chatDuring = listOf<std::string>(world["house_chat"]["during"]);
    catalogue.chatAfter = listOf<std::string>(world["house_chat"]["after"]);
    catalogue.tips = world["tips"];
}

void readPeople(Catalogue& catalogue, const std::string& text) {
    for (const std::string& line : split(text, '\n')) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto cells = split(line, '\t');
        catalogue.house.push_back({std::stoi(cells.at(0)), cells.at(1) == "-" ? "" : cells.at(1), cells.at(2)});
    }
}

/// Hands over the document, or each of its elements when it is an array.
template <void (*ReadEntry)(Catalogue&, const Value&)>
void readJson(Catalogue& catalogue, const std::string& text) {
    const auto document = parseJson(text);
    if (!document)
        throw std::runtime_error("not JSON");
    if (!document->isArray())
        return ReadEntry(catalogue, *document);
    for (const Value& entry : *document)
        ReadEntry(catalogue, entry);
}

/// Each file may refer to those before it.
constexpr std::pair<const char*, void (*)(Catalogue&, const std::string&)> Files[] = {
    {"rooms.json", readJson<readRoom>},
    {"items.json", readJson<readItem>},
    {"collections.json", readJson<readCollection>},
    {"products.json", readJson<readProduct>},
    {"levels.json", readJson<readLevel>},
    {"achievements.json", readJson<readChain>},
    {"campaigns.json", readJson<readCampaign>},
    {"people.tsv", readPeople},
    {"world.json", readJson<readWorld>},
};

} // namespace

Catalogue Catalogue::load(const std::filesystem::path& folder) {
    Catalogue catalogue;
    catalogue.folder = folder;
    for (const auto& [name, read] : Files) {
        try {
            const auto text = readFile(folder / name);
            if (!text)
                throw std::runtime_error("cannot be read");
            read(catalogue, *text);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", (folder / name).string(), error.what()));
        }
    }
    return catalogue;
}

} // namespace server
