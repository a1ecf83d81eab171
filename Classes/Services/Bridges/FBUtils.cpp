#include "Services/Bridges/FBUtils.h"

#include "Services/Bridges/FBRequestWrapper.h"
#include "Services/Database/DataUtils.h"
#include "Services/Server/ServerAPIUtils.h"
#include "Services/Settings.h"
#include "engine/platform/Jni.h"

#include <Poco/URI.h>
#include <fmt/format.h>

namespace {

constexpr engine::jni::Class helper("com/merrowdale/facebook/SocialMediaHelper");

FBRequestWrapper& pending() {
    return *FBRequestWrapper::getInstance();
}

void dismiss(const DelegateSlot<FBSessionDelegate>& /*earlier*/, const FBSessionDelegate* /*successor*/) {}

void dismiss(const DelegateSlot<FBGraphAPIDelegate>& earlier, const FBGraphAPIDelegate* successor) {
    if (earlier.get() != successor)
        earlier.call(&FBGraphAPIDelegate::fbRequestReplaced);
}

void refuse(FBSessionDelegate& delegate) {
    delegate.fbDidNotLogin();
}

void refuse(FBGraphAPIDelegate& delegate) {
    delegate.fbFailedSendRequest();
}

/// The delegate waits from before the call, in case Java answers at once. A call that cannot be made leaves the
/// earlier one waiting, and is this one's failure: no answer will come for it.
template <class Delegate, class... Args>
void ask(DelegateSlot<Delegate>& slot, Delegate* delegate, const char* method, const Args&... args) {
    const DelegateSlot<Delegate> earlier = std::exchange(slot, delegate);
    if (helper.tryCall(method, args...)) {
        dismiss(earlier, delegate);
        return;
    }
    slot = earlier;
    if (delegate)
        refuse(*delegate);
}

} // namespace

void FBUtils::connect(FBSessionDelegate* delegate) {
    ask(pending().sessionDelegate, delegate, "fbLogin");
}

void FBUtils::disconnect() {
    // Left set, the flag would have a refused login try its stale token for ever.
    pending().connected = false;
    if (helper.tryCall("fbLogout"))
        pending().sessionDelegate = {};
}

bool FBUtils::isConnect() {
    return pending().connected;
}

void FBUtils::requestFBUserData(FBGraphAPIDelegate* delegate) {
    ask(pending().graphDelegate, delegate, "fbProfile");
}

void FBUtils::getFriends(FBGraphAPIDelegate* delegate) {
    dismiss(std::exchange(pending().graphDelegate, delegate), delegate);
    // No list will come: the delegate hears an empty one, as for a player who is not logged in.
    if (!helper.tryCall("fbFriends") && delegate)
        delegate->fbFriends({});
}

void FBUtils::getAppRequests(FBGraphAPIDelegate* delegate) {
    pending().pollDelegate = delegate;
    // The poller goes on with what is stored, and asks again in its time.
    if (!helper.tryCall("fbGetAppRequests") && delegate)
        delegate->fbDidGetAppRequests();
}

bool FBUtils::delRequest(const std::string& requestId) {
    return DataUtils::deleteFBGiftNotification(requestId) != -1;
}

void FBUtils::sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                             FB_APPREQUEST_TYPE type, FBGraphAPIDelegate* delegate) {
    ask(pending().graphDelegate, delegate, "fbSendAppRequest", title, message, playerId, itemId,
        static_cast<int>(type));
}

void FBUtils::sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                             FB_APPREQUEST_TYPE type, FBGraphAPIDelegate* delegate, const std::string& recipient) {
    ask(pending().graphDelegate, delegate, "fbSendAppRequest", title, message, playerId, itemId, static_cast<int>(type),
        recipient);
}

void FBUtils::sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                             FB_APPREQUEST_TYPE type, const std::vector<std::string>& friendIds,
                             FBGraphAPIDelegate* delegate) {
    if (friendIds.empty())
        sendAppRequest(title, message, playerId, itemId, type, delegate);
    else
        ask(pending().graphDelegate, delegate, "fbSendAppRequest", title, message, playerId,
            fmt::to_string(fmt::join(friendIds, ",")), itemId, static_cast<int>(type));
}

void FBUtils::postFeed(const std::string& message, const std::string& pictureUrl, const std::string& caption,
                       const std::string& description, const std::string& headline) {
    helper.call("fbNewsFeed", message, pictureUrl, caption, description, headline, Settings::current().storeLink);
}

std::string FBUtils::getFBProfilePictureURL(const std::string& facebookId) {
    const Settings& settings = Settings::current();
    std::string url = (settings.graphService.empty() ? settings.gameServer + "/graph" : settings.graphService) + "/";
    // Other players' ids come from the server, and must stay one step of the path.
    Poco::URI::encode(facebookId, "/?#", url);
    return url + "/picture?type=square";
}

void FBUtils::setFacebookProfilePictureAsync(CallbackTarget target, engine::Sprite* sprite,
                                             const std::string& facebookId) {
    setFacebookProfilePictureAsyncScale(target, sprite, facebookId, PictureOptions::KeepScale);
}

void FBUtils::setFacebookProfilePictureAsyncScale(CallbackTarget target, engine::Sprite* sprite,
                                                  const std::string& facebookId, float scale) {
    ServerAPIUtils::setPictureAsync(target, sprite, getFBProfilePictureURL(facebookId), {.scale = scale});
}
