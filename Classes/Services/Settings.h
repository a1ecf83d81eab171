#pragma once

#include <string>

/// What differs between installations. The host may override any of it before launch; after that it is read only.
struct Settings final {
    [[nodiscard]] static Settings& current();

    std::string gameServer = "http://127.0.0.1:7575";           ///< Base address, without a closing slash.
    std::string crossPromotionServer = "http://127.0.0.1:7575"; ///< Base address, without a closing slash.
    std::string applicationKey = "MerrowdaleDesktop076";        ///< Names the game to the cross-promotion server.
    std::string packageId = "com.merrowdale.bingo";
    std::string storeLink = "market://details?id=com.merrowdale.bingo";
    std::string graphService;   ///< Base address of Facebook pictures; when empty, "/graph" on the game server.
    std::string dataFolder;     ///< The player's private folder. The writable folder is its "files".
    std::string resourceFolder; ///< The packaged resources: holds "asset/HD" and "asset/SD".
};
