#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

/// Names one member of the registry of live objects. A plain value that any thread may carry; it is only looked up on
/// the GL thread. Members are numbered, so a newer object at the same address is never taken for a destroyed one.
class CallbackTarget final {
public:
    /// Names nobody.
    CallbackTarget() = default;

    [[nodiscard]] bool needToCallback() const;

    /// Runs the callback if the member still exists, and keeps it alive meanwhile. False when it is gone.
    template <class Callback>
    bool deliver(Callback&& callback) const {
        if (!needToCallback())
            return false;
        const engine::RefPtr<engine::Ref> alive = retain();
        callback();
        return true;
    }

private:
    friend class CallbackMembership;

    explicit CallbackTarget(std::uint64_t number) : _number(number) {}
    [[nodiscard]] engine::RefPtr<engine::Ref> retain() const;

    std::uint64_t _number = 0;
};

/// Lists its owner among the objects that may be called back, for as long as it exists. GL thread only.
class CallbackMembership final {
public:
    /// The owner is null for an object that is not reference counted.
    explicit CallbackMembership(engine::Ref* owner = nullptr);
    CallbackMembership(const CallbackMembership&) = delete;
    CallbackMembership& operator=(const CallbackMembership&) = delete;
    ~CallbackMembership();

    operator CallbackTarget() const { return CallbackTarget(_number); }

private:
    std::uint64_t _number;
};
