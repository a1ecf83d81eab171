#include "Generic/src/CCCLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <Poco/Logger.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace KTFramework {
namespace {

constexpr std::size_t longestText = 3071;

Poco::Logger& fileLogger() {
    return Poco::Logger::get("FileLogger");
}

[[gnu::format(printf, 3, 0)]] void write(int level, const std::string& origin, const char* format, va_list arguments) {
    if (level > fileLogger().getLevel())
        return;
    // One byte more than is kept shows whether the cut would split a character.
    std::array<char, longestText + 2> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    engine::log("%s", std::string(level, '\t') + origin + " - " + engine::utf8::prefix(text.data(), longestText));
}

} // namespace

void CCCLogger::Log(const ELogLevel& level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(level, "", format, arguments);
    va_end(arguments);
}

void CCCLogger::Log(const char* file, const char* function, ELogLevel level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(level, std::string(file) + "::" + function, format, arguments);
    va_end(arguments);
}

int CCCLogger::SetLevel(ELogLevel level) {
    const int previous = fileLogger().getLevel();
    fileLogger().setLevel(level);
    return previous;
}

} // namespace KTFramework
