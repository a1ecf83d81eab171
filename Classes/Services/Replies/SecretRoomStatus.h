#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// The friendship tickets that a secret room has gathered, from the first entry of "user_room_status".
struct SecretRoomStatus final {
    std::vector<std::string> ticketFbids; ///< The senders' Facebook ids; an entry that is no text is empty.
    int ticketCnt = 0;
};

[[nodiscard]] SecretRoomStatus readSecretRoomStatus(const ApiResponse& reply);
