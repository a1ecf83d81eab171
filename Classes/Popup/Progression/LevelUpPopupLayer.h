#pragma once

#include "Popup/Progression/AnnouncementPopup.h"

namespace engine {
class Label;
}

/// Announces the player's new level, with its rewards and the room that it unlocks.
class LevelUpPopupLayer final : public AnnouncementPopup {
public:
    /// The room's id in decimal; empty when the level unlocks none.
    [[nodiscard]] static LevelUpPopupLayer* create(const std::string& unlockedRoomId);
    using Popup::init;
    bool init(const std::string& unlockedRoomId);

private:
    bool showUnlockedRoom(const std::string& roomId);
    [[nodiscard]] FeedPost feedPost(const std::string& playerName) const override;

    engine::RefPtr<engine::Node> _treasureIconNode, _levelNode, _coinSprite, _starSprite;
    engine::RefPtr<engine::Label> _coinLabel, _starLabel;
};
