#pragma once

#include <string>

class TwitterC2J final {
public:
    TwitterC2J() = delete;

    static void Tweet(const std::string& text);
};

/// Offers a text for posting on Twitter; the Java side sees to the account.
class TwitterUtils final {
public:
    TwitterUtils() = delete;

    static void tweet(const std::string& text) { TwitterC2J::Tweet(text); }
};
