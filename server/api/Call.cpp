#include "server/api/Call.h"

#include "server/rules/Accounts.h"
#include "server/storage/Players.h"

namespace server {
namespace {

Arguments formOf(const Request& request) {
    Json::Value fields = object();
    for (const auto& [name, value] : request.fields)
        fields[name] = value;
    return Arguments(fields);
}

} // namespace

Call::Call(Context& inContext, const Request& toAnswer)
    : context(inContext), catalogue(inContext.catalogue), request(toAnswer), form(formOf(toAnswer)) {
    if (const std::string token = form.optionalText("token"); !token.empty()) {
        const auto owner = findSession(context, token);
        require(owner.has_value(), "Your session has ended. Please log in again.");
        become(*owner);
    }
}

Player& Call::player() {
    require(_player.has_value(), "Please log in first.");
    return *_player;
}

void Call::become(const Player& player) {
    _player = _stored = player;
}

void Call::save() {
    if (_player != _stored)
        savePlayer(context.database, *_player);
    _stored = _player;
}

const Room& Call::room(const Arguments& arguments) const {
    require(arguments.optionalInteger("sub_room_id").value_or(SubRoomId) == SubRoomId, "There is no such sub-room.");
    return catalogue.room(arguments.integer("room_id"));
}

Json::Value describe(const Goods& goods) {
    return object({{"type", static_cast<int>(goods.type)}, {"iid", goods.itemId}, {"amt", goods.amount}});
}

Json::Value describeAll(const Bundle& bundle) {
    return arrayOf(bundle, describe);
}

} // namespace server
