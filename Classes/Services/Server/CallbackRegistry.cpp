#include "Services/Server/CallbackRegistry.h"

#include <unordered_map>

namespace {

std::unordered_map<std::uint64_t, engine::Ref*>& callbackAllowedObjects() {
    // Never destroyed: members held by other statics leave it while the process exits.
    static auto* members = new std::unordered_map<std::uint64_t, engine::Ref*>();
    return *members;
}

std::uint64_t addCallbackObject(engine::Ref* object) {
    static std::uint64_t lastNumber = 0;
    callbackAllowedObjects().emplace(++lastNumber, object);
    return lastNumber;
}

void removeCallbackObject(std::uint64_t number) {
    callbackAllowedObjects().erase(number);
}

} // namespace

bool CallbackTarget::needToCallback() const {
    return callbackAllowedObjects().contains(_number);
}

engine::RefPtr<engine::Ref> CallbackTarget::retain() const {
    return engine::keepAlive(callbackAllowedObjects().at(_number));
}

CallbackMembership::CallbackMembership(engine::Ref* owner) : _number(addCallbackObject(owner)) {}

CallbackMembership::~CallbackMembership() {
    removeCallbackObject(_number);
}
