#pragma once

#include "Services/Server/ApiRequest.h"
#include "Services/Server/ApiResponse.h"

[[nodiscard]] ApiRequest enterRoomRequest(int roomId);

/// Stores what the server's yes to that request brought, and opens the waiting room.
void goToEnteredRoom(const ApiResponse& reply);
