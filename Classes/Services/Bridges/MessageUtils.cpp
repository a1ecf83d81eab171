/*
 * Hands the text of an e-mail or SMS to the Java controller; neither call names a recipient.
 */
#include "Services/Bridges/MessageUtils.h"

#include "engine/platform/Jni.h"

namespace {
constexpr engine::jni::Class controller("com/merrowdale/CommunicationController");
}

void MessageUtils::sendEmail(const std::string& subject, const std::string& body) {
    controller.call("SendEmail", subject, body);
}

void MessageUtils::sendSms(const std::string& text) {
    controller.call("SendSms", text);
}
