/*
 * Converts the server's catalogue JSON into records, strictly. Each public `parseJson` method
 * gives `parseList` a function for one entry; `parseEach` runs it over the array, and the first
 * exception abandons the whole list and is replaced by a message naming the method. Absent members
 * read as zero, false or empty text, while members of an unconvertible type throw. Rooms and items
 * share `getPrereqs`, which flattens an object of conditions into a list, and rooms also use
 * `getChips` and `getAutoDaub` for tables keyed by numbers written as text.
 */
#include "Services/Database/UpdateUtils.h"

#include "engine/core/Log.h"

#include <charconv>
#include <stdexcept>

// These read `Json::Value` itself, for the sake of its conversions, which throw where `JsonReader` would forgive.
using Json::Value;

namespace {

// The highest card count that `getAutoDaub` looks up; offers listed for more cards are not read.
constexpr int mostCards = 8;

// Member names of a prerequisite object that hold a single number. `getPrereqs` adds them in this
// order and ignores names it does not know.
constexpr std::pair<const char*, PrereqType> counters[] = {
    {"bingo_count", PrereqType::BingoCount},
    {"first_bingo_count", PrereqType::FirstBingoCount},
    {"coin_earned", PrereqType::CoinEarned},
    {"coin_bet_earned", PrereqType::CoinBetEarned},
    {"chip_earned", PrereqType::ChipEarned},
    {"t_chip_earned", PrereqType::TreasureChipEarned},
    {"chest_opened", PrereqType::ChestOpened},
    {"treasure_count", PrereqType::TreasureCount},
    {"collection_count", PrereqType::CollectionCount},
    {"trophy_count", PrereqType::TrophyCount},
    {"dauber_count", PrereqType::DauberCount},
    {"frame_count", PrereqType::FrameCount},
    {"daily_bonus_chip_earned", PrereqType::DailyBonusChipEarned},
    {"refer_count", PrereqType::ReferCount},
};

/// The server writes an object with no members as an empty array.
const Value& asObject(const Value& value) {
    // Looking up a name in a JSON array throws, but in a null value it gives null, so an empty
    // array becomes an object whose members are all absent. A non-empty array is passed on and
    // fails at the first lookup.
    return value.empty() ? Value::nullSingleton() : value;
}

const Value& asArray(const Value& value) {
    // Null and empty objects pass and iterate as no elements. Without this check a filled object
    // would be walked by its member values, and a plain number would silently count as an empty
    // list.
    if (!value.isArray() && !value.empty())
        throw std::runtime_error("not an array");
    return value;
}

ItemType asItemType(const Value& value) {
    // An absent member becomes type 0. The number is not compared with the known enumerators.
    return ItemType{value.asInt()};
}

std::vector<int> asIntegers(const Value& list) {
    std::vector<int> numbers;
    for (const Value& element : asArray(list))
        numbers.push_back(element.asInt());
    return numbers;
}

// The whole name must be a number that fits an int: "4" gives 4, while "4x", "+4" and a number
// that overflows give nothing.
std::optional<int> nameAsNumber(const std::string& name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

// The parser is a plain function pointer, which lets the compiler deduce `Record` from its return
// type.
template <class Record>
std::vector<Record> parseEach(const Value& list, Record (*parse)(const Value&)) {
    std::vector<Record> records;
    records.reserve(list.size());
    for (const Value& entry : asArray(list)) {
        // A null entry would otherwise pass as a record full of zeros, since its members read as
        // null and convert to 0.
        if (!entry.isObject())
            throw std::runtime_error("not an object");
        records.push_back(parse(entry));
    }
    return records;
}

template <class Record>
std::vector<Record> parseList(JsonReader list, Record (*parse)(const Value&), const char* failure) {
    try {
        return parseEach(list.value(), parse);
    } catch (const std::exception&) {
        // The original message is lost here, so callers learn which list failed but not which
        // member.
        throw std::runtime_error(failure);
    }
}

Reward parseReward(const Value& entry) {
    return {asItemType(entry["type"]), entry["iid"].asInt(), entry["amt"].asInt()};
}

ChipFactor parseChipFactor(const Value& entry) {
    return {entry["start"].asInt(), entry["chip_factor"].asInt()};
}

Level parseLevel(const Value& entry) {
    Level level;
    level.lvl = entry["lvl"].asInt();
    level.exp = entry["exp"].asInt();
    const Value& reward = asObject(entry["reward"]);
    level.coin = reward["coin"].asInt();
    level.chip = reward["chip"].asInt();
    const Value& unlock = asObject(entry["unlock"]);
    // Only the id is filled in; the first field of the pair stays at its default. The same goes
    // for the items below.
    for (const int rid : asIntegers(unlock["room"]))
        level.unlockedRooms.push_back({{}, rid});
    for (const int iid : asIntegers(unlock["item"]))
        level.unlockedItems.push_back({{}, iid});
    return level;
}

// Expects an object that has been through `asObject`; with an absent payout, the factors become 0
// and the list empty.
void parsePayout(const Value& payout, Room& room) {
    room.expFactorNormal = payout["exp_factor_normal"].asInt();
    room.expFactorTh = payout["exp_factor_th"].asInt();
    room.coinFactor = payout["coin_factor"].asInt();
    room.tChipFactor = payout["t_chip_factor"].asInt();
    room.keyFactor = payout["key_factor"].asInt();
    room.chipFactors = parseEach(payout["chip_bingo_list"], parseChipFactor);
}

Room parseRoom(const Value& entry) {
    Room room;
    room.rid = entry["rid"].asInt();
    room.name = entry["name"].asString();
    room.type = entry["type"].asInt();
    room.displayOrder = entry["order"].asInt();
    room.roomDesc = entry["desc"].asString();
    room.patternDesc = entry["pattern_desc"].asString();
    room.intervalType = entry["interval"].asInt();
    room.moreBallCost = entry["more_ball_cost"].asInt();
    room.moreBallCostType = asItemType(entry["more_ball_cost_type"]);
    room.isDynamic = entry["dynamic"].asBool();
    room.powerChargeDaubNeeded = entry["power_charge_daub_needed"].asInt();
    room.powerChargeCooldown = entry["power_charge_cooldown"].asFloat();
    room.firstBallDelay = entry["first_ball_delay"].asFloat();
    room.endSec = entry["end_sec"].asInt();
    parsePayout(asObject(entry["payout"]), room);
    room.patternIds = asIntegers(entry["pattern"]);
    room.statuses = asIntegers(entry["status"]);
    room.itemIds = asIntegers(entry["item"]);
    // Two separate sets of conditions: `DataUtils` sets a room's `unlocked` flag from `prereqs`
    // and does not look at `unlocks`.
    room.prereqs = UpdateUtils::getPrereqs(entry["prereq"]);
    room.unlocks = UpdateUtils::getPrereqs(entry["fd_prereq"]);
    room.chips = UpdateUtils::getChips(entry["chip"]);
    room.tchips = UpdateUtils::getChips(entry["t_chip"]);
    room.autoDaubCosts = UpdateUtils::getAutoDaub(entry["cost_auto_daub"], entry["discount_auto_daub"]);
    // Read through `JsonReader`, so a value of the wrong type here does not reject the room list.
    room.iapProductId = JsonReader(entry)["fd_iap"].asString();
    return room;
}

Collection parseCollection(const Value& entry) {
    Collection collection;
    collection.cid = entry["cid"].asInt();
    collection.rid = entry["rid"].asInt();
    collection.rewards = parseEach(entry["reward"], parseReward);
    return collection;
}

Trophy parseTrophy(const Value& entry) {
    // Filled by position: three numbers, then three texts. Swapping two of the same type would
    // compile and mix up the fields, so the order must follow that of `Trophy`.
    return {entry["tid"].asInt(),     entry["type"].asInt(),    entry["sub_type"].asInt(),
            entry["name"].asString(), entry["desc"].asString(), entry["default_desc"].asString()};
}

Achievement parseAchievement(const Value& entry) {
    Achievement achievement;
    achievement.aid = entry["aid"].asInt();
    achievement.type = entry["type"].asInt();
    achievement.level = entry["level"].asInt();
    achievement.name = entry["name"].asString();
    achievement.desc = entry["desc"].asString();
    achievement.target = entry["target"].asInt();
    achievement.rewards = parseEach(entry["reward"], parseReward);
    // Times must fit an int. A number above 2147483647 throws and rejects the whole list.
    achievement.startTs = entry["start_ts"].asInt();
    achievement.endTs = entry["end_ts"].asInt();
    return achievement;
}

void logAchievement(const Achievement& achievement) {
    engine::log("====");
    engine::log("achievement_id: %d", achievement.aid);
    engine::log("type: %d", achievement.type);
    engine::log("level: %d", achievement.level);
    engine::log("name: %s", achievement.name);
    engine::log("description: %s", achievement.desc);
    engine::log("target: %d", achievement.target);
    for (const Reward& reward : achievement.rewards) {
        engine::log("reward - type: %d", static_cast<int>(reward.type));
        engine::log("reward - itemId: %d", reward.iid);
        engine::log("reward - amount: %i", reward.amt);
    }
    engine::log("start_ts: %d", achievement.startTs);
    engine::log("end_ts: %d", achievement.endTs);
}

// Reads what the item is. Price, amounts, display order, tag and shop flag stay at their defaults,
// since they come with the shop list through `parseShopEntry`.
Item parseItem(const Value& entry) {
    Item item;
    item.iid = entry["iid"].asInt();
    item.name = entry["name"].asString();
    item.desc = entry["desc"].asString();
    item.itemType = asItemType(entry["type"]);
    item.inChest = entry["in_chest"].asBool();
    item.inThMode = entry["in_th_mode"].asBool();
    item.allowGift = entry["allow_gift"].asBool();
    item.roomId = entry["room_id"].asInt();
    item.roomStatus = entry["room_status"].asInt();
    item.prereqs = UpdateUtils::getPrereqs(entry["prereq"]);
    return item;
}

// Reuses `Item` for a shop listing, so name, description and prerequisites stay at their defaults.
// The item type is not set either: it stands on the group around the entry.
Item parseShopEntry(const Value& entry) {
    Item item;
    item.iid = entry["iid"].asInt();
    item.displayOrder = entry["order"].asInt();
    item.priceType = asItemType(entry["price_type"]);
    item.price = entry["price"].asInt();
    item.oriPrice = entry["ori_price"].asInt();
    item.oriAmount = entry["ori_amount"].asInt();
    item.amount = entry["amount"].asInt();
    item.tag = entry["tag"].asString();
    item.unit = entry["unit"].asString();
    item.shop = entry["shop"].asBool();
    return item;
}

UpdateShopItem parseShopGroup(const Value& entry) {
    return {asItemType(entry["item_type"]), entry["banner"].asString(), parseEach(entry["item_list"], parseShopEntry)};
}

} // namespace

std::vector<Level> UpdateUtils::parseJsonLevels(JsonReader list) {
    return parseList(list, parseLevel, "Error in parseJsonLevels");
}

std::vector<Room> UpdateUtils::parseJsonRooms(JsonReader list) {
    return parseList(list, parseRoom, "Error in parseJsonRooms");
}

std::vector<Collection> UpdateUtils::parseJsonCollections(JsonReader list) {
    return parseList(list, parseCollection, "Error in parseJsonCollections");
}

std::vector<Trophy> UpdateUtils::parseJsonTrophies(JsonReader list) {
    return parseList(list, parseTrophy, "Error in parseJsonTrophies");
}

std::vector<Achievement> UpdateUtils::parseJsonAchievements(JsonReader list) {
    std::vector<Achievement> achievements = parseList(list, parseAchievement, "Error in parseJsonAchievements");
    // Logging starts only after the whole list has parsed, so a rejected list leaves no partial
    // output.
    for (const Achievement& achievement : achievements)
        logAchievement(achievement);
    return achievements;
}

std::vector<Item> UpdateUtils::parseJsonItems(JsonReader list) {
    return parseList(list, parseItem, "Error in parseJsonItems");
}

std::vector<UpdateShopItem> UpdateUtils::parseJsonShopItems(JsonReader list) {
    return parseList(list, parseShopGroup, "Error in parseJsonShopItems");
}

// Conditions come out in a fixed order: level, collections, trophies, counters, tickets. For
// example, {"lvl": 5, "collection": [3, 4]} gives Level 5, Collection 3 and Collection 4.
// `DataUtils::isUnlocked` requires all of them, so several ids in one array are several demands,
// not alternatives.
std::vector<Prereq> UpdateUtils::getPrereqs(JsonReader conditions) {
    const Value& object = asObject(conditions.value());
    std::vector<Prereq> prereqs;
    const auto addIfPresent = [&](const char* name, PrereqType type) {
        // Absence is told apart from zero: a missing or null member adds no condition, while an
        // explicit 0 adds one with the value 0.
        if (const Value& value = object[name]; !value.isNull())
            prereqs.push_back({type, value.asInt()});
    };

    addIfPresent("lvl", PrereqType::Level);
    for (const int id : asIntegers(object["collection"]))
        prereqs.push_back({PrereqType::Collection, id});
    for (const int id : asIntegers(object["trophy"]))
        prereqs.push_back({PrereqType::Trophy, id});
    for (const auto& [name, type] : counters)
        addIfPresent(name, type);

    const JsonReader tickets = conditions["ticket"];
    for (const std::string& name : tickets.names()) {
        const Value& count = tickets[name].value();
        // The name is the item id and the value the count, so "1001": 2 becomes {Ticket, 1001, 2}.
        // Unlike the members above, a name that is not a number or a count that does not convert
        // is skipped without rejecting the list.
        if (const auto itemId = nameAsNumber(name); itemId && count.isConvertibleTo(Json::intValue))
            prereqs.push_back({PrereqType::Ticket, *itemId, count.asInt()});
    }
    return prereqs;
}

std::map<int, int> UpdateUtils::getChips(JsonReader prices) {
    std::map<int, int> chips;
    for (const std::string& name : prices.names()) {
        // Names are card counts, so "4": 20 gives chips[4] = 20. A name that is not a number falls
        // back to 0 and is dropped by the same test as zero and negative counts. A price that does
        // not convert still throws.
        if (const int cards = nameAsNumber(name).value_or(0); cards > 0 && !prices[name].isNull())
            chips[cards] = prices[name].value().asInt();
    }
    return chips;
}

// Costs are looked up by mode number and then by card count, discounts by card count alone, so
// both modes share a discount. If a mode lists "2": {"amt": 5, "type": 1} and the discounts hold
// "2": 10, the offer is 2 cards, amount 5, type 1, discount 10.
std::vector<AutoDaubCost> UpdateUtils::getAutoDaub(JsonReader costs, JsonReader discounts) {
    std::vector<AutoDaubCost> offers;
    for (const CardMode mode : {CardMode::Normal, CardMode::Treasure}) {
        const Value& byCards = asObject(asObject(costs.value())[std::to_string(static_cast<int>(mode))]);
        for (int cards = 1; cards <= mostCards; ++cards) {
            const Value& listed = byCards[std::to_string(cards)];
            // A card count without a price gets no offer, even if a discount is listed for it.
            if (listed.isNull())
                continue;
            // The cost may stand alone or inside an array, of which only the first element is
            // used.
            const Value& cost = listed.isArray() ? listed[0] : listed;
            // An absent discount reads as 0.
            const int discount = asObject(discounts.value())[std::to_string(cards)].asInt();
            offers.push_back({mode, cards, cost["amt"].asInt(), asItemType(cost["type"]), discount});
        }
    }
    return offers;
}
