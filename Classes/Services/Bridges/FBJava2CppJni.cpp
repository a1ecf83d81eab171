/*
 * Receives Facebook's answers from Java, stores what they bring and tells the delegate waiting in
 * FBRequestWrapper. FBUtils fills those slots before it makes the matching Java call, and the
 * entry points here look up the slot when the answer arrives. Login answers go to sessionDelegate,
 * profile, send and friend list answers to graphDelegate, and the end of a request poll to
 * pollDelegate. Incoming gifts and asks go to the database without a delegate being told.
 */
#include "Services/Bridges/FBRequestWrapper.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/ScreenHooks.h"
#include "engine/platform/Jni.h"

namespace jni = engine::jni;

namespace {

FBRequestWrapper& pending() {
    return *FBRequestWrapper::getInstance();
}

/// The slot is emptied first, so that a request made from within the callback keeps its delegate.
bool finishGraphRequest(void (FBGraphAPIDelegate::*result)()) {
    return std::exchange(pending().graphDelegate, {}).call(result);
}

// For answers to a sent request. If no delegate takes the result, for instance because its popup
// is gone, the loading indicator is hidden here, as nobody else would do it.
void finishSend(void (FBGraphAPIDelegate::*result)()) {
    if (!finishGraphRequest(result))
        ScreenHooks::current().hideLoading();
}

void storeRequest(JNIEnv* env, jstring requestId, jint senderPlayerId, jint itemId, jint type, jstring senderId,
                  jstring senderName, jstring recipientId) {
    // An empty recipient stands for the current player, whose Facebook id is then stored as the
    // owner of the row. A recipient that is given is stored as it is.
    const std::string recipient = jni::toString(env, recipientId);
    DataUtils::insertFBGiftNotification({.fbId = recipient.empty() ? UserUtils::getFacebookId() : recipient,
                                         .fbReqId = jni::toString(env, requestId),
                                         .fromPid = senderPlayerId,
                                         .fromFbId = jni::toString(env, senderId),
                                         .fromFbName = jni::toString(env, senderName),
                                         .itemId = itemId,
                                         .type = static_cast<FB_APPREQUEST_TYPE>(type)});
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbLoginCompleted(JNIEnv* env, jclass, jstring token) {
    jni::guard("fbLoginCompleted", [&] {
        // Token and flag are set before the delegate is called, so that a request made from
        // fbDidLogin already finds them. The session delegate stays in its slot afterwards, unlike
        // the one finishGraphRequest takes out.
        Keys::fbAccessToken.set(jni::toString(env, token));
        pending().connected = true;
        pending().sessionDelegate.call(&FBSessionDelegate::fbDidLogin);
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbLoginFailed(JNIEnv*, jclass) {
    // The connected flag and the stored token are left as they were.
    jni::guard("fbLoginFailed", [] { pending().sessionDelegate.call(&FBSessionDelegate::fbDidNotLogin); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbProfileCompleted(JNIEnv* env, jclass, jstring id,
                                                                                     jstring name) {
    jni::guard("fbProfileCompleted", [&] {
        // The id and name are stored first, because the delegate may read them from within
        // fbDidSendRequest. That callback serves both a finished profile and a sent request. With
        // no delegate waiting the profile is still stored, and the loading indicator is not
        // touched.
        Keys::fbId.set(jni::toString(env, id));
        Keys::fbUsername.set(jni::toString(env, name));
        pending().connected = true;
        finishGraphRequest(&FBGraphAPIDelegate::fbDidSendRequest);
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_sendGiftCompleted(JNIEnv*, jclass) {
    jni::guard("sendGiftCompleted", [] { finishSend(&FBGraphAPIDelegate::fbDidSendRequest); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_sendGiftFailed(JNIEnv*, jclass) {
    jni::guard("sendGiftFailed", [] { finishSend(&FBGraphAPIDelegate::fbFailedSendRequest); });
}

// Empties the slot before the call, as finishGraphRequest does, so a poll started from the
// callback keeps its own delegate.
JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbDidGetAppRequests(JNIEnv*, jclass) {
    jni::guard("fbDidGetAppRequests",
               [] { std::exchange(pending().pollDelegate, {}).call(&FBGraphAPIDelegate::fbDidGetAppRequests); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbFriendListCompleted(JNIEnv* env, jclass,
                                                                                        jobjectArray ids,
                                                                                        jobjectArray names) {
    jni::guard("fbFriendListCompleted", [&] {
        const std::string ownId = Keys::fbId.get();
        const auto friendIds = jni::toStrings(env, ids);
        auto friendNames = jni::toStrings(env, names);
        // Ids decide the length, which keeps the index below valid for both lists. With three ids
        // and two names the third friend gets an empty name, and surplus names are dropped.
        friendNames.resize(friendIds.size());
        std::vector<FBFriend> friends;
        for (std::size_t index = 0; index < friendIds.size(); ++index)
            friends.push_back({ownId, friendIds[index], friendNames[index]});
        // The slot is not emptied here, so the same delegate remains in place for the next graph
        // answer until another caller replaces it.
        pending().graphDelegate.call(&FBGraphAPIDelegate::fbFriends, friends);
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbGiftNotification(JNIEnv* env, jclass,
                                                                                     jstring requestId,
                                                                                     jint senderPlayerId, jint itemId,
                                                                                     jint type, jstring senderId,
                                                                                     jstring senderName) {
    // Has no recipient to pass, so the row is meant for the current player.
    jni::guard("fbGiftNotification",
               [&] { storeRequest(env, requestId, senderPlayerId, itemId, type, senderId, senderName, nullptr); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_facebook_FBJava2CppJni_fbGiftNotificationForGetAppRequests(
    JNIEnv* env, jclass, jstring requestId, jint senderPlayerId, jint itemId, jint type, jstring senderId,
    jstring senderName, jstring recipientId) {
    jni::guard("fbGiftNotificationForGetAppRequests",
               [&] { storeRequest(env, requestId, senderPlayerId, itemId, type, senderId, senderName, recipientId); });
}
}
