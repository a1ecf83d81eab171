#pragma once

#include <string>

/// One of the player's Facebook friends.
struct FBFriend final {
    std::string fbId; ///< The player's own.
    std::string friendFbId;
    std::string friendName;
    bool selected = false;
};
