/*
 * Interprets the decoded form of a request and builds the reply that refuses one. A missing field
 * reads as empty text, so callers need no separate check.
 */
#include "server/Exchange.h"

#include "server/common/Json.h"

namespace server {

std::string Request::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

std::string Request::command() const {
    // Either field alone makes a command: controller "game" without an action gives "game/".
    if (!fields.contains("controller") && !fields.contains("action"))
        return {};
    return field("controller") + '/' + field("action");
}

// Only the block's presence counts, not its value. Text that is not a JSON object asks for
// nothing.
bool Request::asksFor(const std::string& block) const {
    const auto blocks = parseJson(field("getinfo"));
    return blocks && blocks->isObject() && blocks->isMember(block);
}

Response Response::refusal(std::string_view message) {
    Json::Value reply = object({{"err_msg", std::string(message)}});
    for (const char* member : {"suc", "srv_ver", "med_ver", "data_ver", "item_ver", "srv_ts"})
        reply[member] = 0;
    return {.body = compact(reply)};
}

} // namespace server
