#pragma once

#include "Services/Bridges/AndroidUtils.h"

namespace MobileGame {

/// The state of the network, as far as this platform tells it.
class InternetUtils final {
public:
    InternetUtils() = delete;

    [[nodiscard]] static bool hasInternet() { return AndroidUtils::hasInternet(); }
    static void openUrl(const std::string& url) { AndroidUtils::openUrl(url); }

    [[nodiscard]] static bool hasWifi() { return true; }
    [[nodiscard]] static bool canReachHost(const std::string& /*host*/) { return true; }
    [[nodiscard]] static bool canConnectServer() { return true; }
};

} // namespace MobileGame
