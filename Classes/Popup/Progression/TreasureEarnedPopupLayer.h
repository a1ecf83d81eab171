#pragma once

#include "Popup/Progression/AnnouncementPopup.h"

namespace engine {
class Label;
}

/// Announces the treasures that a round found.
class TreasureEarnedPopupLayer final : public AnnouncementPopup {
public:
    struct Find {
        std::string roomIcon;
        std::string progress;
        std::vector<std::string> icons; ///< An empty name leaves its frame empty.
        int firstTreasureId = 0;
        std::string firstTreasureName;
        int roomId = 0;
        bool roomArtDownloaded = false;
    };

    [[nodiscard]] static TreasureEarnedPopupLayer* create(const Find& find);
    using Popup::init;
    bool init(const Find& find);

    /// Puts a box at the first node and the icon at the second; an empty icon gives an empty box.
    static void initTreasureIconNode(engine::Node& boxNode, engine::Node& iconNode, const std::string& icon);

private:
    void addSlider();
    [[nodiscard]] static engine::Node* createNode(const std::string& icon);
    [[nodiscard]] FeedPost feedPost(const std::string& playerName) const override;

    engine::RefPtr<engine::Label> _treasureEarnLabel;
    engine::RefPtr<engine::Node> _roomIconNode;
    Find _find;
};
