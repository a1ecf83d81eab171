#include "Services/Replies/Login.h"

Login readLogin(const ApiResponse& reply) {
    return {.token = reply["token"].asString(),
            .link = reply["link"].asInt() == 1,
            .isNew = reply["new"].asBool(),
            .fbLinkReward = reply["fb_link_reward"].at(0)["amt"].asInt(),
            .playerId = reply.info("user_info")["id"].asInt()};
}
