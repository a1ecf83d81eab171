#pragma once

#include "Generic/src/IKTLogger.h"

namespace KTFramework {

/// Writes to the engine's log, indented by level. Its threshold is that of the POCO logger "FileLogger".
class CCCLogger final : public IKTLogger {
public:
    explicit CCCLogger(bool /*ignored*/) {}

    [[gnu::format(printf, 3, 4)]] void Log(const ELogLevel& level, const char* format, ...) override;
    [[gnu::format(printf, 5, 6)]] void Log(const char* file, const char* function, ELogLevel level, const char* format,
                                           ...) override;

    int SetPath(const std::string&) override { return 1; }
    int SetLevel(ELogLevel level) override;
    int SetRotation(ELogRotateType, const int&) override { return 1; }
};

} // namespace KTFramework
