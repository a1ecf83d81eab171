#pragma once

#include "Services/Bridges/FBDelegates.h"
#include "Services/Model/FBGiftNotification.h"

#include <string>

namespace engine {
class Sprite;
}

/// Facebook, by way of the Java side. GL thread only; answers come later, to a delegate that still exists.
class FBUtils final {
public:
    FBUtils() = delete;

    static void connect(FBSessionDelegate* delegate);
    static void disconnect();
    static void unsetFbSessionDelegate() {}
    [[nodiscard]] static bool isConnect();

    static void requestFBUserData(FBGraphAPIDelegate* delegate);
    static void getFriends(FBGraphAPIDelegate* delegate);
    /// Has the requests that friends sent stored in the user database.
    static void getAppRequests(FBGraphAPIDelegate* delegate);
    /// Forgets a stored request; false when the database fails.
    static bool delRequest(const std::string& requestId);

    /// The player picks the friends.
    static void sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                               FB_APPREQUEST_TYPE type, FBGraphAPIDelegate* delegate);
    static void sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                               FB_APPREQUEST_TYPE type, FBGraphAPIDelegate* delegate, const std::string& recipient);
    static void sendAppRequest(const std::string& title, const std::string& message, int playerId, int itemId,
                               FB_APPREQUEST_TYPE type, const std::vector<std::string>& friendIds,
                               FBGraphAPIDelegate* delegate);

    static void postFeed(const std::string& message, const std::string& pictureUrl, const std::string& caption,
                         const std::string& description, const std::string& headline);

    [[nodiscard]] static std::string getFBProfilePictureURL(const std::string& facebookId);
    static void setFacebookProfilePictureAsync(CallbackTarget target, engine::Sprite* sprite,
                                               const std::string& facebookId);
    static void setFacebookProfilePictureAsyncScale(CallbackTarget target, engine::Sprite* sprite,
                                                    const std::string& facebookId, float scale);
};
