/*
 * Sends log lines to one replaceable sink, or to standard error, and messages to an optional
 * presenter as well. One mutex guards both callbacks.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    LogSink sink;
    std::function<void(const std::string&, const std::string&)> presenter;
};

State& state() {
    // Never destroyed: destructors that run at exit still log.
    static auto* instance = new State();
    return *instance;
}

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line) {
    // Held while the sink runs, which keeps lines from different threads apart. The mutex is not
    // recursive, so a sink must not log.
    const std::lock_guard lock(state().mutex);
    if (state().sink)
        state().sink(level, line);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Info ? "" : "error: ", line.c_str());
}

void messageBox(const std::string& title, const std::string& text) {
    writeLog(LogLevel::MessageBox, title + ": " + text);
    std::unique_lock lock(state().mutex);
    // Copied and called after unlocking, so that a presenter may itself log or be replaced
    // meanwhile.
    const auto presenter = state().presenter;
    lock.unlock();
    if (presenter)
        presenter(title, text);
}

void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> presenter) {
    const std::lock_guard lock(state().mutex);
    state().presenter = std::move(presenter);
}

} // namespace engine
