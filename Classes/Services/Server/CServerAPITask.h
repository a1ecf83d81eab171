#pragma once

#include "Services/Server/ApiResponse.h"
#include "Services/Server/CallbackRegistry.h"
#include "Services/Server/GLDispatcher.h"

namespace ktthread {

/// Brings one reply to whoever asked for it, if that object still exists.
class CServerAPITask final : public IGLTask {
public:
    CServerAPITask(CallbackTarget target, ApiCallback success, ApiCallback failure);

    void setResponse(ApiResponse response) { _response = std::move(response); }
    void Run() override;

private:
    void SignalCallBackFunc();

    CallbackTarget _target;
    ApiCallback _success;
    ApiCallback _failure;
    ApiResponse _response;
};

} // namespace ktthread
