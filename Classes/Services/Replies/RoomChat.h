#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// One line of a room's chat.
struct ChatLine final {
    std::string message; ///< Without the quotes that the server sends it in.
    std::string senderName;
    int senderId = 0;
};

/// The lines that a reply of the chat brings, oldest first.
struct RoomChat final {
    std::vector<ChatLine> lines;
};

[[nodiscard]] RoomChat readRoomChat(const ApiResponse& reply);
