/*
 * Keeps what a dauber's tile needs to redraw itself in any state, so that a change of ownership or
 * choice takes only setState or setColor.
 */
#pragma once

#include "Services/Model/ItemType.h"
#include "UserProfile/DauberColor.h"
#include "UserProfile/ProfileTile.h"

/// One dauber among the profile's tiles.
class UserProfileDauberNode final : public ProfileTile {
public:
    // Locked shows the level, Buyable the price, Active and Owned a caption alone.
    enum class DauberState { Locked = 1, Buyable = 2, Active = 3, Owned = 4 };

    /// Null for a dauber without a picture.
    [[nodiscard]] static UserProfileDauberNode* create(int iid, DauberState state, DauberColor color, int unlockLevel,
                                                       ItemType priceType, int price);
    using Node::init;
    bool init(int iid, DauberState state, DauberColor color, int unlockLevel, ItemType priceType, int price);

    void setState(DauberState state);
    using Node::setColor;
    // An overload beside the one for plain colours, which the using line keeps visible.
    void setColor(DauberColor color);

    [[nodiscard]] DauberState getState() const { return _state; }
    [[nodiscard]] int getUnlockedLevel() const { return _unlockLevel; }
    [[nodiscard]] ItemType getPriceType() const { return _priceType; }
    [[nodiscard]] int getPrice() const { return _price; }

private:
    DauberState _state = DauberState::Locked;
    int _unlockLevel = 0;
    ItemType _priceType = ItemType::None;
    // In units of _priceType.
    int _price = 0;
};
