#pragma once

#include "Popup/Popup.h"

/// Announces something won, with a fanfare, and offers to post it to the player's Facebook feed.
class AnnouncementPopup : public Popup, public PopupCallbackDelegate {
public:
    void onFinishPopup() override;
    void popupOnRepop(Popup* next) override;

protected:
    struct FeedPost {
        std::string headline;
        std::string description;
        std::string picture; ///< Within the server's folder of feed pictures.
        std::string event;   ///< For the analytics, as are the label and the value.
        std::string label;
        int value = 1;
        bool needsNetwork = true;
    };

    /// Binds the selectors "<className>::shareButtonTapped" and "::closeButtonTapped", and reads the class's scene.
    bool initAnnouncement(const std::string& className);
    [[nodiscard]] virtual FeedPost feedPost(const std::string& playerName) const = 0;
    virtual void closeButtonTapped() { removePopup(); }

private:
    void shareButtonTapped();
};
