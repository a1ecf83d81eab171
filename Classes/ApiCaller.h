#pragma once

#include "Services/Server/ServerAPIUtils.h"

#include <optional>

/// Lets a node post requests whose replies reach its member functions, and only for as long as it wants them.
class ApiCaller {
public:
    ApiCaller(const ApiCaller&) = delete;
    ApiCaller& operator=(const ApiCaller&) = delete;

protected:
    template <class T>
    using ReplyHandler = void (T::*)(const ApiResponse&);

    explicit ApiCaller(engine::Ref* owner) : _owner(owner) {}
    ~ApiCaller() = default;

    /// `failure` gets the negative result codes; `success` gets all others, refusals included.
    template <class T, class U>
    void post(const ApiRequest& request, ReplyHandler<T> success, ReplyHandler<U> failure) {
        ServerAPIUtils::post(request, callbackAllowedObjects(), replyTo(success), replyTo(failure));
    }
    template <class T>
    void post(const ApiRequest& request, ReplyHandler<T> anyReply) {
        post(request, anyReply, anyReply);
    }
    void post(const ApiRequest& request, const ApiCallback& anyReply) {
        ServerAPIUtils::post(request, callbackAllowedObjects(), anyReply, anyReply);
    }

    template <class T>
    [[nodiscard]] ApiCallback replyTo(ReplyHandler<T> handler) {
        return std::bind_front(handler, static_cast<T*>(this));
    }

    /// This object's entry among those that may be called back; downloads and pictures take it too.
    [[nodiscard]] CallbackTarget callbackAllowedObjects() {
        if (!_membership)
            _membership.emplace(_owner);
        return *_membership;
    }
    void dropPendingReplies() { _membership.reset(); }

private:
    engine::Ref* _owner;
    std::optional<CallbackMembership> _membership;
};
