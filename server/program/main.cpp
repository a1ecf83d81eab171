/*
 * Starts the server from the command line and keeps it running until a signal asks it to stop.
 * `main` passes the arguments to `readOptions`, which fills the options or throws, and then to
 * `serveUntilSignalled`, which owns the server. Errors travel up as exceptions and end in `main`
 * as a message and a failing exit status.
 */
#include "server/Server.h"
#include "server/common/Text.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <span>

namespace {

constexpr int DefaultPort = 7575;

constexpr std::string_view Usage = R"(Usage: merrowdale-server --data DIR [OPTION]...
  --data DIR          where the server keeps its state
  --listen HOST:PORT  default 127.0.0.1:7575; port 0 takes a free one
  --seed N            makes the draws repeatable
  --catalogue DIR     default: the catalogue that this program was built with
  --files DIR         what is offered for download; default: that of this build
  --help
)";

// The type sets the range: read as 16 bits, a port of 70000 is refused, and so is "80x".
template <typename Number>
Number numberIn(std::string_view text, std::string_view option) {
    const auto number = server::parseNumber<Number>(text);
    if (!number)
        throw std::invalid_argument(fmt::format("{} cannot be {}", option, text));
    return *number;
}

void applyOption(server::Options& options, std::string_view name, std::string_view value) {
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--catalogue") {
        options.catalogueFolder = value;
    } else if (name == "--files") {
        options.filesFolder = value;
    } else if (name == "--seed") {
        options.seed = numberIn<std::uint64_t>(value, name);
    } else if (const auto colon = value.rfind(':'); name == "--listen" && colon != std::string_view::npos) {
        // Split at the last colon, so that a host with colons stays whole: "::1:7575" gives "::1"
        // and 7575.
        options.host = value.substr(0, colon);
        options.port = numberIn<std::uint16_t>(value.substr(colon + 1), "The port");
    } else {
        // A `--listen` value without a colon ends up here too.
        throw std::invalid_argument(fmt::format("Cannot make sense of {} {}", name, value));
    }
}

server::Options readOptions(std::span<char*> words) {
    server::Options options;
    options.port = DefaultPort;
    // Defaults come before the arguments are read, so that an option can replace them. Without
    // `--seed` the draws differ from run to run.
    options.seed = std::random_device()();
    // Words are taken in pairs of name and value, and a repeated option keeps its last value. An
    // odd word left at the end is an option without its value.
    for (; words.size() >= 2; words = words.subspan(2))
        applyOption(options, words[0], words[1]);
    if (!words.empty())
        throw std::invalid_argument(fmt::format("{} needs a value", words[0]));
    if (options.dataFolder.empty())
        throw std::invalid_argument("--data is required");
    return options;
}

void serveUntilSignalled(const server::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::Server running(options);
    // The address comes from the server and not from the options, which with port 0 do not tell
    // the real one.
    fmt::print("Listening on {}\n", running.url());
    // Output to a pipe is buffered, so without the flush a program waiting for this line would not
    // see it.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until one of the blocked signals arrives. Returning then destroys `running`, which
    // ends the server in the normal way instead of killing the process.
    sigwait(&signals, &received);
}

} // namespace

int main(int count, char** words) {
    const auto arguments = std::span(words, count).subspan(1);
    try {
        // Recognised only when it stands alone; beside other words it is read as an option and
        // refused.
        if (arguments.size() == 1 && std::string_view(arguments[0]) == "--help")
            fmt::print("{}", Usage);
        else
            serveUntilSignalled(readOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        // This handler must precede the general one, which would catch the same exception and
        // leave out the usage text.
        fmt::print(stderr, "{}\n{}", error.what(), Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}
