/*
 * Answers questions about the device: version, model and name come from the AndroidUtils
 * singleton, free space from the C++ filesystem library.
 */
#include "Services/Bridges/SystemUtils.h"

#include "Services/Bridges/AndroidUtils.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>

std::string SystemUtils::getSystemOSVersion() {
    return AndroidUtils::getSingleton()->getSystemOSVersion();
}

std::string SystemUtils::getDeviceModel() {
    return AndroidUtils::getSingleton()->getDeviceModel();
}

std::string SystemUtils::getDeviceName() {
    return AndroidUtils::getSingleton()->getDeviceName();
}

std::uint64_t SystemUtils::getFreeDiskspace() {
    // With an error_code the call reports failure here instead of throwing, which makes the 0
    // result possible.
    std::error_code error;
    const auto space = std::filesystem::space(engine::FileUtils::writableFolder(), error);
    return error ? 0 : space.available;
}
