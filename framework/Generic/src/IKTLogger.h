#pragma once

#include <string>

namespace KTFramework {

/// Where the framework's log lines go. Called from any thread; the formats are printf patterns.
class IKTLogger {
public:
    /// The numbers are POCO's message priorities.
    enum ELogLevel : int { Fatal = 1, Critical, Error, Warning, Notice, Information, Debug, Trace };
    enum class ELogRotateType { BySize, ByTime };

    virtual ~IKTLogger() = default;

    [[gnu::format(printf, 3, 4)]] virtual void Log(const ELogLevel& level, const char* format, ...) = 0;
    [[gnu::format(printf, 5, 6)]] virtual void Log(const char* file, const char* function, ELogLevel level,
                                                   const char* format, ...) = 0;

    virtual int SetPath(const std::string& path) = 0;
    /// Returns the level that held before.
    virtual int SetLevel(ELogLevel level) = 0;
    virtual int SetRotation(ELogRotateType type, const int& count) = 0;
};

} // namespace KTFramework
