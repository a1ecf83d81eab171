#pragma once

#include "Popup/PopupCallbackDelegate.h"

/// The game screen, as the popups of its round answer it once the player has chosen. A popup holds it typed, so that
/// an opener of another kind simply hears that the popup opened and closed.
class RoundPopupOpener : public PopupCallbackDelegate {
public:
    /// The offer of five more balls has closed.
    virtual void gameOverPopupResult(bool bought) = 0;
    virtual void setAutoDaubEnable(bool enabled) = 0;
    /// The player walks out of the running round.
    virtual void leaveRound() = 0;
    /// The payout has closed, with no popup chained after it.
    virtual void payoutClosed() = 0;
};
