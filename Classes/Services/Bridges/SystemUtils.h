#pragma once

#include <cstdint>
#include <string>

/// The shell around the game's view.
class SystemUtils final {
public:
    SystemUtils() = delete;

    [[nodiscard]] static std::string getSystemOSVersion();
    [[nodiscard]] static std::string getDeviceModel();
    [[nodiscard]] static std::string getDeviceName();
    /// Bytes free where the writable folder is; 0 when that cannot be told.
    [[nodiscard]] static std::uint64_t getFreeDiskspace();

    // This platform draws nothing behind the game's view and has no documents folder.
    static void setBGImageByName(const std::string& /*name*/) {}
    static void setBGImageByFullPath(const std::string& /*path*/) {}
    static void setBGMaskHidden(bool /*hidden*/) {}
    static void setLoadingBGMaskHidden(bool /*hidden*/) {}
    static void setBGMaskAlpha(float /*alpha*/) {}
    static void setTutorialBGHidden(bool /*hidden*/) {}
    static void setTopMenuBgImageViewHidden(bool /*hidden*/) {}
    static void setTopMenuImageViewHidden(bool /*hidden*/) {}
    static void setInGameTopMenuImageViewHidden(bool /*hidden*/) {}
    [[nodiscard]] static std::string getDocumentPath() { return {}; }
};
