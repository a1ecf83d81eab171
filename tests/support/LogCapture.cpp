/*
 * Collects the engine's log in memory from construction to destruction. The sink and the readers
 * share one mutex, so a test can look while other threads log, and the readers hand out copies
 * rather than the live lists.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace test {

LogCapture::LogCapture() {
    const bool echo = std::getenv("MERROWDALE_LOG") != nullptr;
    engine::setLogSink([this, echo](engine::LogLevel level, const std::string& line) {
        const std::lock_guard lock(_mutex);
        _lines.push_back(line);
        // Whatever is not Info goes into both lists, so `errors` holds a subset of `lines` in the
        // same order.
        if (level != engine::LogLevel::Info)
            _errors.push_back(line);
        if (echo)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(_mutex);
    return _errors;
}

bool LogCapture::contains(std::string_view part) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_lines, [&](const auto& line) { return line.find(part) != std::string::npos; });
}

} // namespace test
