/*
 * Receives push-notification calls from Java and turns them into player state, server calls and
 * analytics. Each entry point runs its body inside jni::guard under its own name. Tokens and
 * notice details end up in the stored user state, while a launch goes on to TrackingUtils.
 */
#include "Services/Bridges/AndroidUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Bridges/TrackingUtils.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/ServerAPIUtils.h"
#include "engine/platform/Jni.h"

namespace jni = engine::jni;

extern "C" {

// Stores the token just as SetNotificationId does, and also reports a registration action to
// analytics.
JNIEXPORT void JNICALL Java_com_merrowdale_GCMJni_Register(JNIEnv* env, jclass, jstring registrationId) {
    jni::guard("Register", [&] {
        UserUtils::setNotificationToken(jni::toString(env, registrationId));
        GAHelper::trackAction("launch-reg", "1st-time");
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_GCMJni_SetNotificationId(JNIEnv* env, jclass, jstring registrationId) {
    jni::guard("SetNotificationId", [&] { UserUtils::setNotificationToken(jni::toString(env, registrationId)); });
}

JNIEXPORT void JNICALL Java_com_merrowdale_GCMJni_TrackNotification(JNIEnv*, jclass, jint noticeId, jint messageId,
                                                                    jint rewardExpiry) {
    jni::guard("TrackNotification", [&] {
        ServerAPIUtils::gcmTrackNotification(noticeId, messageId, rewardExpiry);
        const auto store = [](const char* item, int value) {
            // Dictionary items are text, so a notice id of 42 is stored as "42".
            MobileGame::UserData::getInstance()->setDictionaryItem(Keys::pushNotificationInfo, item,
                                                                   std::to_string(value));
        };
        store("notice_id", noticeId);
        store("msg_id", messageId);
        store("rwd_expiry", rewardExpiry);
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_GCMJni_TrackLaunch(JNIEnv*, jclass) {
    jni::guard("TrackLaunch", [] {
        // When this check fails the UTC day is not claimed either, so a later call can still send
        // the launch.
        if (AndroidUtils::isInitialized())
            TrackingUtils::sendLaunchEvent();
    });
}
}
