/*
 * Declares the announcement for a finished treasure set, adding the images, the labels and the
 * wording of the feed post to what the base class does.
 */
#pragma once

#include "Popup/Progression/AnnouncementPopup.h"
#include "Services/Model/Collection.h"

namespace engine {
class Label;
}

/// Announces a completed set of treasures, with its chips and its avatar frame.
class CompletionPopupLayer final : public AnnouncementPopup {
public:
    /// The frame image may be empty.
    [[nodiscard]] static CompletionPopupLayer* create(const std::string& roomImage, const std::string& progress,
                                                      const std::string& chipReward, const std::string& frameImage,
                                                      const Collection& collection);
    using Popup::init;
    // The progress and reward strings are displayed exactly as passed, so the caller does the
    // formatting.
    bool init(const std::string& roomImage, const std::string& progress, const std::string& chipReward,
              const std::string& frameImage, const Collection& collection);

private:
    [[nodiscard]] FeedPost feedPost(const std::string& playerName) const override;
    void closeButtonTapped() override;

    engine::RefPtr<engine::Node> _treasureIconNode, _avatarNode;
    engine::RefPtr<engine::Label> _chipLabel, _totalLabel;
    // Kept after init because feedPost needs the room name and the cid when share is tapped.
    Collection _collection;
};
