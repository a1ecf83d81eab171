#pragma once

/// The loading screen, as the offer of a newer version tells it that the player goes on without updating. The offer
/// asks its parent for this, so that over another screen its close button only closes it.
class UpdateOfferOpener {
public:
    virtual ~UpdateOfferOpener() = default;

    /// Whether the player is still to be offered the newer version before loading goes on.
    virtual void setOptionalEnable(bool offered) = 0;
    virtual void goToNextStep() = 0;
};
