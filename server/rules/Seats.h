#pragma once

#include "server/rules/Rounds.h"

#include <map>

namespace server {

/// A player's cards in one round. It outlives the claim, for the chests, until the player enters a room again.
struct Seat final {
    [[nodiscard]] Goods paid() const { return {treasureHunt ? ItemType::Gems : ItemType::Chips, price}; }

    int player = 0;
    int room = 0;
    int round = 0;
    bool treasureHunt = false;
    int cards = 0;
    int price = 0;
    bool attended = false; ///< The player has been seen playing. Until then the cards are never forfeited.
    int offeredPower = 0;  ///< Handed out and not yet used.
    int bonusChips = 0;
    int calls = 0;
    int bingos = 0;
    int falseCalls = 0;
    bool claimed = false;
    int chests = 0; ///< Won and not yet opened.
};

[[nodiscard]] std::optional<Seat> findSeat(Context& context, int playerId);
void saveSeat(Context& context, const Seat& seat);

/// Notes the bingos that a card's call was counted for; a false call has none.
void hearCall(Context& context, const Seat& seat, int card, int bingos);
/// What each card's call was counted for, by card.
[[nodiscard]] std::map<int, int> heardCalls(Context& context, const Seat& seat);

/// Joins the round that is on sale in the seat's room, and saves the seat.
Round takeSeat(Context& context, Seat& seat);
/// Gives back the price of cards whose round has not been claimed. Does nothing when there are none.
void refundSeat(Context& context, Player& player);
/// Ends whatever seat the player still has: one that was played is forfeited, one that was not is refunded.
void vacateSeat(Context& context, Player& player);

/// Auto-daub is paid for before the cards and refunded after them, so it is kept apart from the seat.
struct AutoDaub final {
    int player = 0;
    int room = 0;
    int cards = 0;
    int gems = 0;
};

[[nodiscard]] std::optional<AutoDaub> findAutoDaub(Context& context, int playerId);
void saveAutoDaub(Context& context, const AutoDaub& autoDaub);
void refundAutoDaub(Context& context, Player& player);
void spendAutoDaub(Context& context, int playerId);

} // namespace server
