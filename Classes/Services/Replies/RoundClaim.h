#pragma once

#include "Services/Model/RewardObject.h"
#include "Services/Server/ApiResponse.h"

/// Fills the payout record with what the server granted for a round's claimed totals: the figures, the treasures
/// found, the collections completed and the room's different treasures that the player now owns. The level and the
/// bingos, which the client knows itself, are left as they are.
void readRoundClaim(const ApiResponse& reply, RewardObject& reward);
