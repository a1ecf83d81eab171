#pragma once

#include "Generic/src/CCCLogger.h"
#include "Generic/src/KTLoggerUtil.h"
#include "tests/support/LogCapture.h"

namespace test {

/// Installs the framework's logger at its finest level and takes what it writes.
class FrameworkLog final {
public:
    FrameworkLog() {
        logger.SetLevel(KTFramework::IKTLogger::Trace);
        holder().logger = &logger;
    }
    ~FrameworkLog() { holder().logger = nullptr; }

    LogCapture captured;
    KTFramework::CCCLogger logger{true};

private:
    static KTFramework::KTLoggerUtil& holder() {
        return *KTFramework::Singleton<KTFramework::KTLoggerUtil>::Instance();
    }
};

} // namespace test
