#pragma once

/// What an item, a reward, a price or a store product is. The numbers are the server's and the database's, so a value
/// that is not listed here may still arrive.
enum class ItemType : int {
    None = 0,
    Coins = 1,
    Chips = 2,
    Keys = 3,
    Power = 4,
    Tokens = 5, ///< Shown to the player as gems.
    Treasure = 6,
    Dauber = 7,
    Frame = 8,
    Wildcard = 10,
    RewardMultiplier = 11,
    UnlimitedCard = 12,
    ComboPackage = 13,
    FriendshipTicket = 14,
    Experience = 16,

    /// Only for asking for store products: those from `Wildcard` to `ComboPackage`.
    SpecialOffers = -1,
};

using PRODUCT_TYPE = ItemType;
