#include "Services/Replies/ClientInfo.h"

std::optional<ClientInfo> readClientInfo(const ApiResponse& reply) {
    const JsonReader block = reply.info("client_info");
    if (block.isNull())
        return std::nullopt;
    const JsonReader link = block["as_link"];
    return ClientInfo{.asVer = block["as_ver"].asString(),
                      .asSize = block["as_size"].asString(),
                      .asLink = link.isString() ? std::optional(link.asString()) : std::nullopt,
                      .update = block["update"].asInt()};
}
