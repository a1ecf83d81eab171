#pragma once

#include "UserProfile/ProfileTile.h"

/// One avatar frame among the profile's tiles.
class UserProfileAvatarFrameNode final : public ProfileTile {
public:
    enum class AvatarFrameState { Locked = 1, Active = 2, Usable = 3 };

    /// The room is the one whose collection awards the frame. Null while that room's art is missing.
    [[nodiscard]] static UserProfileAvatarFrameNode* create(int iid, int roomId, AvatarFrameState state);
    using Node::init;
    bool init(int iid, int roomId, AvatarFrameState state);

    void setState(AvatarFrameState state);
    [[nodiscard]] AvatarFrameState getState() const { return _state; }
    [[nodiscard]] int getRoomId() const { return _roomId; }
    [[nodiscard]] std::string getCollectionName() const;

private:
    AvatarFrameState _state = AvatarFrameState::Locked;
    int _roomId = 0;
};
