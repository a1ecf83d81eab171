#pragma once

#include <fmt/printf.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel {
    Info,
    Error,      ///< A resource that is missing or broken, or a misuse of the engine. Journeys fail on these.
    MessageBox, ///< The line reads "title: text".
};

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Replaces where lines go, standard error by default; an empty sink restores that. Calls to it are serialised.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, const std::string& line);

/// Logs a printf pattern, which must be a literal: outside text only ever goes in as an argument.
template <std::size_t N, class... Args>
void log(const char (&pattern)[N], const Args&... args) {
    writeLog(LogLevel::Info, fmt::sprintf(pattern, args...));
}

template <std::size_t N, class... Args>
void logError(const char (&pattern)[N], const Args&... args) {
    writeLog(LogLevel::Error, fmt::sprintf(pattern, args...));
}

/// Logs the message and hands it to the platform's presenter, when one is set.
void messageBox(const std::string& title, const std::string& text);
void setMessageBoxPresenter(std::function<void(const std::string& title, const std::string& text)> presenter);

} // namespace engine
