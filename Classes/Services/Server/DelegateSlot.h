#pragma once

#include "Services/Server/CallbackRegistry.h"
#include "engine/core/Ref.h"

#include <functional>

/// Base of the callback interfaces that a bridge holds on to. It is what lets a DelegateSlot notice that the object
/// is gone, so whoever implements such an interface has nothing to undo in its destructor.
class SlotDelegate {
public:
    virtual ~SlotDelegate() = default;

private:
    template <class>
    friend class DelegateSlot;

    CallbackMembership _slotMembership;
};

/// Points to a delegate without owning it, and is empty from the moment that delegate is destroyed. Any thread may
/// carry a copy; only the GL thread fills it or looks into it.
template <class Delegate>
class DelegateSlot final {
public:
    DelegateSlot() = default;
    DelegateSlot(Delegate* delegate) : _delegate(delegate) {
        if (delegate)
            _target = static_cast<SlotDelegate*>(delegate)->_slotMembership;
    }

    [[nodiscard]] Delegate* get() const { return _target.needToCallback() ? _delegate : nullptr; }

    /// Calls the delegate, which stays alive until the call returns. False when there is none.
    template <class Method, class... Args>
    bool call(Method method, Args&&... args) const {
        Delegate* delegate = get();
        if (!delegate)
            return false;
        const auto alive = engine::keepAlive(dynamic_cast<engine::Ref*>(delegate));
        std::invoke(method, delegate, std::forward<Args>(args)...);
        return true;
    }

private:
    Delegate* _delegate = nullptr;
    CallbackTarget _target;
};
