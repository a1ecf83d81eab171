#pragma once

#include "Generic/src/IKTLogger.h"
#include "Generic/src/Singleton.h"

#include <atomic>

namespace KTFramework {

/// Holds the optional logger, which it does not own. The framework installs none; a host that wants the lines does.
struct KTLoggerUtil final {
    std::atomic<IKTLogger*> logger = nullptr;
};

} // namespace KTFramework

/// Logs under the name in the constant `logSource` of the calling file. A macro, so that without a logger the
/// arguments are not even evaluated.
#define KT_LOG(level, ...)                                                                                             \
    do {                                                                                                               \
        if (auto* ktLogger = ::KTFramework::Singleton<::KTFramework::KTLoggerUtil>::Instance()->logger.load())         \
            ktLogger->Log(logSource, __func__, ::KTFramework::IKTLogger::level, __VA_ARGS__);                          \
    } while (false)
