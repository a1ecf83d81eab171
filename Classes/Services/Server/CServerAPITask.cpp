#include "Services/Server/CServerAPITask.h"

#include "Services/Downloads/AdResourceDownloader.h"

namespace ktthread {

CServerAPITask::CServerAPITask(CallbackTarget target, ApiCallback success, ApiCallback failure)
    : _target(target), _success(std::move(success)), _failure(std::move(failure)) {}

void CServerAPITask::Run() {
    _target.deliver([this] { SignalCallBackFunc(); });
}

void CServerAPITask::SignalCallBackFunc() {
    AdResourceDownloader::sharedDownloader()->updateWithMediaVersion(_response.med_ver);
    if (const ApiCallback& callback = _response.failed() ? _failure : _success)
        callback(_response);
}

} // namespace ktthread
