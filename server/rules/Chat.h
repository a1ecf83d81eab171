#pragma once

#include "server/rules/Context.h"

namespace server {

struct ChatLine final {
    int player = 0;
    std::string name;
    std::string text;
    std::int64_t at = 0;
};

/// `readUpTo` is the time up to which the speaker has read the chat.
void say(Context& context, int room, const Player& speaker, const std::string& text, std::int64_t readUpTo);

/// The lines from `since` up to but not including the present second. A reader that next asks from the present second
/// on therefore gets each line exactly once.
[[nodiscard]] std::vector<ChatLine> chatSince(Context& context, int room, const Player& reader, std::int64_t since);

void planHouseChat(Context& context, int room, std::int64_t roundStart, std::int64_t roundEnd);

} // namespace server
