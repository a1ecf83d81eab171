#pragma once

#include "server/Exchange.h"
#include "server/api/Arguments.h"
#include "server/rules/Context.h"

namespace server {

/// Each room has this one sub-room, so that all who are in a room meet.
inline constexpr int SubRoomId = 1;

/// One request to the game API while it is being answered.
class Call final {
public:
    /// Refuses a token that belongs to nobody.
    Call(Context& context, const Request& request);

    /// Refuses a request that came without a token. Changes are stored by `save`.
    [[nodiscard]] Player& player();
    [[nodiscard]] const Player* optionalPlayer() const { return _player ? &*_player : nullptr; }
    /// Makes the rest of the request that player's.
    void become(const Player& player);
    void save();

    /// The room that the arguments name, after a check of the sub-room where they name one.
    [[nodiscard]] const Room& room(const Arguments& arguments) const;
    [[nodiscard]] const Room& room() const { return room(form); }

    Context& context;
    const Catalogue& catalogue;
    const Request& request;
    const Arguments form;

private:
    std::optional<Player> _player;
    std::optional<Player> _stored;
};

/// {"type", "iid", "amt"}, the one form that rewards take on the wire.
[[nodiscard]] Json::Value describe(const Goods& goods);
[[nodiscard]] Json::Value describeAll(const Bundle& bundle);

} // namespace server
