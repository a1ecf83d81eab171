/*
 * Offers the game's server calls in blocking and background forms. The background post runs the
 * blocking one on a worker, stores the response in a task and queues that task on GLDispatcher,
 * which runs it on the GL thread. Calls without callbacks skip the queue and discard the reply or
 * return its code.
 */
#include "Services/Server/ServerAPIUtils.h"

#include "Services/Downloads/DownloadFileHelper.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/CServerAPITask.h"
#include "Services/Server/InternetUtils.h"
#include "engine/core/Workers.h"

void ServerAPIUtils::post(const ApiRequest& request, CallbackTarget target, ApiCallback success, ApiCallback failure) {
    // The callbacks may hold engine objects, so the worker only passes them on and never copies or frees them.
    auto task = std::make_shared<ktthread::CServerAPITask>(target, std::move(success), std::move(failure));
    // The request is captured by copy, because the caller's may be gone before the worker runs.
    // The lambda is mutable so that it can give its task away: a copy would leave a second
    // reference to be released on the worker.
    engine::Workers::start([request, task = std::move(task)]() mutable {
        task->setResponse(post(request));
        ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(std::move(task));
    });
}

void ServerAPIUtils::postWithExtraBackgroundTime(const ApiRequest& request, CallbackTarget target, ApiCallback success,
                                                 ApiCallback failure) {
    post(request, target, std::move(success), std::move(failure));
}

void ServerAPIUtils::postAsync(const ApiRequest& request) {
    // The network is checked on the calling thread, before a worker is started.
    if (MobileGame::InternetUtils::hasInternet())
        engine::Workers::start([request] { post(request); });
}

int ServerAPIUtils::updateUserInfoFromAPI() {
    const ApiResponse response = post(playerRequest().getInfo("user_info").getInfo("user_item_list"));
    // On failure the stored player data stays as it was, and the code returned below tells the
    // caller why.
    if (response.succeeded())
        UserUtils::setUserInfo(response.getinfo, false);
    return response.suc;
}

void ServerAPIUtils::downloadFile(const ApiRequest& request, CallbackTarget target, ApiCallback success,
                                  ApiCallback error, ApiCallback progress) {
    DownloadFileHelper::start(request, target, std::move(success), std::move(error), std::move(progress));
}

void ServerAPIUtils::gcmRegister(const std::string& pushToken) {
    // Goes through postAsync, so without a network the token is not sent, and a failure is not
    // reported.
    postAsync(ApiRequest("notice", "update_gcmdt").param("gcmdt", pushToken));
}

void ServerAPIUtils::gcmTrackNotification(int noticeId, int messageId, int rewardExpiry) {
    // Here the ids travel as one JSON object in a single field, whereas gcmOpenNotification sends
    // them as separate form fields.
    post(
        playerRequest("track", "add")
            .param("type", "notice_open")
            .json("param", jsonObject({{"notice_id", noticeId}, {"msg_id", messageId}, {"rwd_expiry", rewardExpiry}})));
}

void ServerAPIUtils::gcmOpenNotification(int noticeId, int messageId, int rewardExpiry) {
    post(playerRequest("notice", "open")
             .param("notice_id", noticeId)
             .param("msg_id", messageId)
             .param("rwd_expiry", rewardExpiry));
}
