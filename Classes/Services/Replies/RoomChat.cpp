#include "Services/Replies/RoomChat.h"

#include "engine/core/Utf8.h"

namespace {

std::string unquoted(const std::string& text) {
    const std::u32string quoted = engine::utf8::decode(text);
    return quoted.size() < 2 ? "" : engine::utf8::encode(quoted.substr(1, quoted.size() - 2));
}

} // namespace

RoomChat readRoomChat(const ApiResponse& reply) {
    RoomChat chat;
    for (const JsonReader& entry : reply["chat_list"].elements())
        chat.lines.push_back(
            {unquoted(entry["msg"].asString()), entry["frm_name"].asString(), entry["frm_pid"].asInt()});
    return chat;
}
