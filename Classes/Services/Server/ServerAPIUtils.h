#pragma once

#include "Services/Server/ApiRequest.h"
#include "Services/Server/ApiResponse.h"
#include "Services/Server/CallbackRegistry.h"

#include <vector>

namespace engine {
class Sprite;
}
struct AppStoreItem;

struct PictureOptions {
    static constexpr float KeepScale = -1;

    float scale = KeepScale;
    bool showLoading = false;
    /// Asked when the picture has arrived; when set, false drops it.
    std::function<bool()> stillWanted = {};
};

/// The game's way to its server. Callbacks run on the GL thread, and only while their target exists; any of them may
/// be empty.
class ServerAPIUtils final {
public:
    ServerAPIUtils() = delete;

    /// Returns at once. `failure` gets the negative codes, `success` all others, refusals included.
    static void post(const ApiRequest& request, CallbackTarget target, ApiCallback success, ApiCallback failure);
    static void postWithExtraBackgroundTime(const ApiRequest& request, CallbackTarget target, ApiCallback success,
                                            ApiCallback failure);
    /// Fire and forget; dropped when there is no network.
    static void postAsync(const ApiRequest& request);
    /// Blocks the calling thread until the reply has come.
    static ApiResponse post(const ApiRequest& request);

    /// Blocking; stores the player's figures and gives the result code.
    static int updateUserInfoFromAPI();
    static void setPictureAsync(CallbackTarget target, engine::Sprite* sprite, const std::string& url,
                                PictureOptions options = {});
    /// Fetches `request.download`, unpacks it when it is an archive and runs its SQL file.
    static void downloadFile(const ApiRequest& request, CallbackTarget target, ApiCallback success, ApiCallback error,
                             ApiCallback progress);

    static void setRequestGetUserInfo(ApiRequest& request) { request.getUserInfo(); }
    static void setRequestGetUserCollections(ApiRequest& request) { request.getUserCollections(); }
    static void setRequestGetUserItems(ApiRequest& request, int type, int roomId, int itemId) {
        request.getUserItems(type, roomId, itemId);
    }

    static void gcmRegister(const std::string& pushToken);
    /// Both block.
    static void gcmTrackNotification(int noticeId, int messageId, int rewardExpiry);
    static void gcmOpenNotification(int noticeId, int messageId, int rewardExpiry);

    /// What `verifyPurchase` gives, besides any other verdict of the server.
    enum VerifyStatus { Unreadable = -100, AlreadyCredited = -2, Unverified = 0, Credited = 1 };

    /// These three block, and are for the purchase workers.
    [[nodiscard]] static std::string generatePurchasePayload(const std::string& productId);
    [[nodiscard]] static int verifyPurchase(const std::string& data, const std::string& signature, int playerId,
                                            const std::string& deviceId);
    [[nodiscard]] static std::vector<AppStoreItem> getIabProductList();

    [[nodiscard]] static std::string getUserAgent();
    /// The form body. It holds the player's token: never log it.
    [[nodiscard]] static std::string getPostDataString(const ApiRequest& request);
    static void parseResponseString(std::string_view text, ApiResponse& response);
    /// Throws std::runtime_error at the first field that is missing or of the wrong type.
    static void parseCommonResponseParam(ApiResponse& response, Json::Value reply);
};
