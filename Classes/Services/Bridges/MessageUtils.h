/*
 * Lets game code open a prefilled e-mail or SMS.
 */
#pragma once

#include <string>

/// Opens the platform's e-mail and SMS composers.
class MessageUtils final {
public:
    MessageUtils() = delete;

    // Both answers are constant here; the Java side is not asked.
    [[nodiscard]] static bool canSendEmail() { return true; }
    [[nodiscard]] static bool canSendSms() { return true; }
    static void sendEmail(const std::string& subject, const std::string& body);
    static void sendSms(const std::string& text);
};
