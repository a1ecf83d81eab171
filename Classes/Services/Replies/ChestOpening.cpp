#include "Services/Replies/ChestOpening.h"

#include "Services/Replies/Rewards.h"

ChestOpening readChestOpening(const ApiResponse& reply) {
    return {readRewards(reply["reward"])};
}
