/*
 * Applies every gain and price to the player object: balances, items, timed benefits, counters and
 * levels. Goods are sorted by type, with anything that has no case of its own treated as a
 * currency. A treasure may complete its collection, in which case the reward comes back through
 * the same functions. Experience is only added up here; levels change when levelUp is called.
 * Receipts let callers make sure that something happens once.
 */
#include "server/rules/Wallet.h"

#include "server/rules/Treasures.h"

#include <fmt/format.h>

namespace server {
namespace {

// Ties a type to the balance it changes through a member pointer, so that charging and giving
// share one table.
struct Currency final {
    ItemType type;
    int Player::*balance;
    std::string_view name;
};

constexpr Currency Currencies[] = {{ItemType::Coins, &Player::coins, "coins"},
                                   {ItemType::Chips, &Player::chips, "chips"},
                                   {ItemType::Keys, &Player::keys, "keys"},
                                   {ItemType::Gems, &Player::gems, "gems"},
                                   {ItemType::Experience, &Player::experience, "experience"}};

const Currency& currency(ItemType type) {
    const auto* found = std::ranges::find(Currencies, type, &Currency::type);
    // Goods such as items or timed benefits have no balance, so using one as a price throws.
    if (found == std::end(Currencies))
        throw std::logic_error("Not a currency");
    return *found;
}

/// The client holds every figure in 32 bits.
void add(int& figure, int amount) {
    constexpr std::int64_t Ceiling = 2'000'000'000;
    // Added in 64 bits, so the sum cannot overflow before it is capped: 1,999,999,990 plus 50
    // gives 2,000,000,000.
    figure = static_cast<int>(std::min(std::int64_t{figure} + amount, Ceiling));
}

/// Time that was paid for is never thrown away.
void extend(std::int64_t& until, std::int64_t now, int minutes) {
    // At time 1000, 5 minutes on a benefit lasting until 1600 give 1900; on one that ran out at
    // 400 they count from now and give 1300.
    until = std::max(until, now) + std::int64_t{minutes} * SecondsPerMinute;
}

void givePowerUps(Context& context, Player& player, const Goods& goods) {
    if (goods.itemId != 0)
        return add(player.items[goods.itemId], goods.amount);
    // Without an item id each unit is rolled separately by the catalogue's odds, so 3 power-ups
    // may be of different kinds.
    for (int given = 0; given < goods.amount; ++given)
        ++player.items[context.dice.pick(PowerUps, [&](int id) { return context.catalogue.item(id).odds; })];
}

} // namespace

void charge(Player& player, const Goods& price) {
    const Currency& paidIn = currency(price.type);
    require(player.*paidIn.balance >= price.amount, fmt::format("You don't have enough {}.", paidIn.name));
    player.*paidIn.balance -= price.amount;
}

void give(Context& context, Player& player, const Goods& goods) {
    switch (goods.type) {
    case ItemType::Power:
        return givePowerUps(context, player, goods);
    case ItemType::Multiplier:
        return extend(player.doubleRewardsUntil, context.now, goods.amount);
    case ItemType::Unlimited:
        return extend(player.freeCardsUntil, context.now, goods.amount);
    case ItemType::Treasure:
        // The treasure must be in the player's items before the check, or the last one of a set
        // would not be counted.
        add(player.items[goods.itemId], goods.amount);
        return rewardCompletedCollection(context, player, context.catalogue.item(goods.itemId).collection);
    case ItemType::Dauber:
    case ItemType::Frame:
    case ItemType::Wildcard:
    case ItemType::Ticket:
        return add(player.items[goods.itemId], goods.amount);
    default:
        // Throws for a type that is not in the currency table, so a new kind of goods needs its
        // own case above.
        return add(player.*currency(goods.type).balance, goods.amount);
    }
}

void give(Context& context, Player& player, const Bundle& bundle) {
    for (const Goods& goods : bundle)
        give(context, player, goods);
}

void count(Player& player, const std::string& counter, int amount) {
    add(player.statistics[counter], amount);
}

bool levelUp(Context& context, Player& player) {
    const auto& levels = context.catalogue.levels;
    const int before = player.level;
    // One gain may cross several levels. If levels 1 and 2 need 100 and 150, a player at level 1
    // with 260 experience drops to 160, then to 10, and ends at level 3, paid for both steps.
    for (;;) {
        const Level* current = findById(levels, player.level);
        const Level* next = findById(levels, player.level + 1);
        // At the top level there is no next one, so experience keeps piling up unspent.
        if (current == nullptr || next == nullptr || player.experience < current->experience)
            return player.level > before;
        player.experience -= current->experience;
        player.level = next->id;
        add(player.coins, next->coins);
        add(player.chips, next->chips);
    }
}

bool firstTime(Context& context, const Player& player, const std::string& kind, const std::string& key, int subject) {
    // The insert is both the check and the record: a receipt that is already there changes no row
    // and gives false. Callers should therefore ask before they give anything.
    return context.database.run("INSERT OR IGNORE INTO receipt VALUES (?, ?, ?, ?, ?)",
                                {kind, key, player.id, subject, context.now}) > 0;
}

} // namespace server
