#pragma once

#include <jni.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct JavaDialog final {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::vector<std::string> choices;
};

/// The host's Java classes in a VM inside the test program, which also supplies their natives. Dialogs are answered by
/// the test, addresses are recorded and not opened, and the test's own thread is the GL thread. A JNI warning or an
/// exception on a Java thread fails the test.
///
/// The engine has the VM while this lives. The VM itself, and so Java's static state, lasts as long as the process.
class JavaHost final {
public:
    explicit JavaHost(const std::filesystem::path& dataFolder,
                      const std::filesystem::path& resourceFolder = builtResources());
    ~JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    [[nodiscard]] static std::filesystem::path builtResources();
    [[nodiscard]] JavaVM* vm() const;

    /// Runs what Java has posted to the GL thread.
    void runPosted();
    /// False when Java's service threads are still busy after the time-out.
    bool waitForServiceThreads(int milliseconds = 10'000);
    /// Does both until Java has nothing left to do.
    void settle();

    /// The oldest dialog that has not been answered.
    [[nodiscard]] std::optional<JavaDialog> dialog() const;
    /// Presses its button of that caption; the answer is posted to the GL thread. What is not given is left as the
    /// dialog opened. Throws when there is no such dialog, button or choice.
    void answer(const std::string& button, const std::optional<std::vector<std::string>>& picked = std::nullopt,
                const std::optional<std::string>& text = std::nullopt);

    [[nodiscard]] std::vector<std::string> openedAddresses() const;

    enum class Breakage {
        Fails,  ///< As when Java throws, or lacks the method: the call gives nothing, and an error is logged.
        Throws, ///< A C++ exception comes out of the call, into the game's code.
    };
    /// The game's next calls of the Java method of that name, from any thread, break so.
    void breakCalls(const std::string& method, Breakage breakage, int times = 1);
};

} // namespace test
