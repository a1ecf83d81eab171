#include "Services/Replies/RoundActions.h"

PowerItemDraw readPowerItemDraw(const ApiResponse& reply) {
    return {reply["iid"].asInt()};
}

BingoAnswer readBingoAnswer(const ApiResponse& reply) {
    return {reply["bingo"].asInt()};
}
