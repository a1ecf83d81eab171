/*
 * Holds the tab's tiles and the state of its one pending choice: a tap goes from nodeTapped to
 * setAvatarFrame, and the reply comes back through setAvatarFrameCallback.
 */
#pragma once

#include "UserProfile/UserProfileContentPopupLayer.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class UserProfileAvatarFrameNode;

/// The profile's tab where a frame that a completed collection has earned is put on.
class UserProfileAvatarFramePopupLayer final : public UserProfileContentPopupLayer {
public:
    [[nodiscard]] static UserProfileAvatarFramePopupLayer* create() {
        return engine::make<UserProfileAvatarFramePopupLayer>();
    }
    bool init() override;

private:
    void loadAvatarFrames();
    void nodeTapped(UserProfileAvatarFrameNode* tile);
    void showLogo(const UserProfileAvatarFrameNode& tile);
    void updateDescText(const UserProfileAvatarFrameNode& tile);

    void setAvatarFrame(const UserProfileAvatarFrameNode& tile);
    void setAvatarFrameCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Sprite> _logo;
    engine::RefPtr<engine::Label> _descMsg;
    // In the pager's order; the first one supplies the opening description.
    std::vector<engine::RefPtr<UserProfileAvatarFrameNode>> _tiles;
    // Null until the first tap.
    engine::RefPtr<UserProfileAvatarFrameNode> _tappedTile;
    // Down from a request until a second after its reply.
    bool _ready = true;
};
