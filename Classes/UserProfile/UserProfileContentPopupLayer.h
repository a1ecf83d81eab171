#pragma once

#include "Popup/Popup.h"

class SlideLayer;
class UserProfilePopupLayer;

/// Base of the profile's tabs that have buttons. Unlike other nested popups it leaves the profile's own within reach.
class UserProfileContentPopupLayer : public Popup {
public:
    void registerWithTouchDispatcher() override;

protected:
    /// Reads the scene file, and shows no backdrop.
    bool initTab(const std::string& file);
    /// Null when the tab lies anywhere else.
    [[nodiscard]] UserProfilePopupLayer* profile() const;

    /// Adds the pager of four by two tiles that daubers and frames are shown in.
    SlideLayer* addTilePager(float dotsX, Handler onTileTapped);
    /// A second from now, sets the flag and hides the loading indicator: choices are not to follow faster than that.
    void reopenSoon(bool& ready);
};
