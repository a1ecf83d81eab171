#pragma once

/// The sponsor's advertisement, which the Java side shows over the game.
class CPIUtils final {
public:
    CPIUtils() = delete;

    static void showAppSponsorPopupAd();
};
