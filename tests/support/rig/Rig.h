#pragma once

#include "engine/input/Keyboard.h"
#include "server/Server.h"
#include "tests/support/JavaHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/rig/Target.h"
#include "tests/support/rig/Wire.h"

#include <optional>

class OffscreenContext;

namespace test {

enum class Resolution { HD, SD };
enum class Ending { Closed, Killed };

/// The whole game in this process: Java, the renderer off screen and the server, on a fresh data folder and the
/// virtual clock. It acts as a player does and reads what is on the screen. One to a process, since the game launches
/// once. Times are virtual seconds and places are the scene's points. A step that cannot be done reports what is on
/// the screen and ends the test.
class Rig {
public:
    static constexpr double frameSeconds = 1.0 / 30;
    static constexpr double patience = 30;
    /// Wednesday 4 March 2026, noon UTC.
    static constexpr std::int64_t startTime = 1'772'625'600;

    Rig();
    virtual ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // The life of the application.

    /// Starts Java and sets the folders, so that stored state can be arranged. `launch` does it otherwise.
    void prepare();
    void launch(Resolution resolution = Resolution::HD);
    /// Plays a launch before this one, in a child process; the steps call `launch` themselves. The data folder, the
    /// server's players and the clock carry over. Variables, conditions and rules that the steps set do not.
    void earlierLaunch(const std::function<void()>& steps, Ending ending = Ending::Closed);
    /// Makes the checks that end every journey, and closes the game as the host does.
    void close();
    void toBackground();
    void toForeground();
    void loseContext();

    // Time.

    /// Moves the clock by one frame, runs the frame, and waits for the requests that it started.
    void frame();
    void advance(double seconds);
    /// Moves the clock without any frame, as a phone in a pocket or the night between two launches does.
    void skipTime(double seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = patience,
                   Where where = Where::current());
    /// Until the loading indicator is off and every reply has been delivered.
    void settle(Where where = Where::current());
    /// Until the game has sent such a request since the journey began or `wire.forgetRequests`; gives the last.
    server::Request waitForRequest(const std::string& pick, double seconds = patience, Where where = Where::current());

    // Looking. Where several things match, the topmost is meant.

    [[nodiscard]] bool sees(const Target& target) const { return count(target) > 0; }
    [[nodiscard]] bool seesText(const std::string& part) const { return sees(text(part)); }
    template <class T>
    [[nodiscard]] bool sees() const {
        return sees(ofType<T>());
    }
    [[nodiscard]] int count(const Target& target) const { return static_cast<int>(target.matches().size()); }
    /// Null when it is not on the screen.
    [[nodiscard]] engine::Node* find(const Target& target) const;
    template <class T>
    [[nodiscard]] T* find() const {
        return dynamic_cast<T*>(find(ofType<T>()));
    }
    /// The topmost first.
    [[nodiscard]] std::vector<std::string> visibleTexts() const;
    [[nodiscard]] std::vector<std::string> textsIn(const Target& container) const;
    /// Waits for it, and gives the text of that label or of the topmost one in it.
    std::string textOf(const Target& target);
    [[nodiscard]] bool isLoading() const;

    engine::Node& waitFor(const Target& target, double seconds = patience);
    template <class T>
    T& waitFor(double seconds = patience, Where where = Where::current()) {
        return dynamic_cast<T&>(waitFor(ofType<T>(where), seconds));
    }
    void waitForText(const std::string& part, double seconds = patience, Where where = Where::current());
    void waitUntilGone(const Target& target, double seconds = patience);
    template <class T>
    void waitUntilGone(double seconds = patience, Where where = Where::current()) {
        waitUntilGone(ofType<T>(where), seconds);
    }

    /// Saves the picture of this moment as build/gallery/<name>.png, or <name>-sd.png.
    void screenshot(const std::string& name);

    // Acting. Whatever lies on top of the place gets the touch, as it would a player's.

    /// Waits until it shows, the loading indicator is off and it has come to rest, and gives its middle.
    engine::Vec2 aimAt(const Target& target);
    void tap(const Target& target) { tap(aimAt(target)); }
    /// At once, even while loading.
    void tap(engine::Vec2 point);
    /// Where it is at this moment, without waiting.
    [[nodiscard]] engine::Vec2 placeOf(const Target& target);
    void longPress(const Target& target, double seconds = 1);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    void drag(const Target& target, engine::Vec2 by, double seconds = 0.3);
    /// The parts of a gesture; each takes one frame.
    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);
    void type(const std::string& typed);
    void press(engine::Key key);

    // The Java side and the speakers.

    [[nodiscard]] JavaHost& java() { return _java.value(); }
    JavaDialog waitForDialog(Where where = Where::current());
    /// Waits for a dialog and answers it; see `JavaHost::answer`.
    void answerDialog(const std::string& button, const std::optional<std::vector<std::string>>& picked = std::nullopt,
                      const std::optional<std::string>& typed = std::nullopt, Where where = Where::current());
    /// Whether the device claims to have no network. To have requests fail instead, use `server.stop`.
    void setFlightMode(bool on);
    /// Each as "view|name" or "event|category|action|label|value"; oldest first, and of earlier launches too.
    [[nodiscard]] std::vector<std::string> analytics() const;
    /// Whether one of those holds the text.
    [[nodiscard]] bool tracked(const std::string& part) const;
    [[nodiscard]] const std::vector<std::string>& effectsPlayed() const { return _effects; }
    /// Whether an effect has been played whose file name holds the text.
    [[nodiscard]] bool heard(const std::string& part) const;
    [[nodiscard]] std::string music() const;

    /// An error or a message box that holds the text must be logged by the end. Any other fails the journey.
    void expectError(const std::string& part) { _expectedErrors.push_back(part); }
    /// The same, but it need not come.
    void allowError(const std::string& part) { _allowedErrors.push_back(part); }
    /// Reports the failure with the state of the screen, and ends the test.
    [[noreturn]] void fail(const std::string& message, Where where = Where::current());
    /// Where that report's screenshot goes.
    [[nodiscard]] static std::filesystem::path failurePicture();

private:
    [[nodiscard]] server::Server& startServer();
    [[noreturn]] void playAsChild(const std::function<void()>& steps, Ending ending, int clockPipe);
    void waitForThreads();
    void checkEnd();
    void checkLog() const;
    [[nodiscard]] std::string describeScreen();

    TempFolder _serverFolder;
    std::optional<server::Server> _server;
    std::optional<JavaHost> _java;
    std::unique_ptr<OffscreenContext> _context;
    Resolution _resolution = Resolution::HD;
    std::vector<std::string> _effects;
    std::vector<std::string> _expectedErrors;
    std::vector<std::string> _allowedErrors;
    int _frames = 0;
    bool _running = false;
    bool _failed = false;

public:
    LogCapture log;
    TempFolder dataFolder; ///< The player's; the writable folder is its "files".
    /// What is packaged with the game. A journey may point it at a changed copy before it launches.
    std::filesystem::path resources = JavaHost::builtResources();
    Wire wire;
    server::Server& server; ///< `stop` and `start` take it down and bring it back.
};

} // namespace test
