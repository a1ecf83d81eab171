#pragma once

/// The lobby, as the popups that it opens over itself tell it what changed: a room to enter, and the figures that its
/// tiles and badges show. A popup asks its parent for this, so that over another screen it tells nobody.
class LobbyOpener {
public:
    virtual ~LobbyOpener() = default;

    virtual void doEnterRoom(int roomId) = 0;
    /// The badge's child tagged with the value shows, and the others hide.
    virtual void setAchievementAlert(int alert) = 0;
    /// The room's tile shows how many kinds of the room's treasures the player owns.
    virtual void updateUserCollectionCount(int roomId, int count) = 0;
    /// The secret rooms' tiles show the locks as the player state now has them.
    virtual void updateSecretRoomStates() = 0;
};
