#pragma once

/// A screen or popup whose gift button wears a badge, which the gift center opened over it keeps true.
class GiftAlertOwner {
public:
    virtual ~GiftAlertOwner() = default;

    /// The number of gifts and requests that wait; 0 hides the badge.
    virtual void setGiftAlert(int count) = 0;
};
