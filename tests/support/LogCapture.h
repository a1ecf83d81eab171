#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Takes the engine's log for as long as it lives.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const;
    /// Errors and message boxes only.
    [[nodiscard]] std::vector<std::string> errors() const;
    [[nodiscard]] bool contains(std::string_view part) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

} // namespace test
