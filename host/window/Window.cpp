// The natives of com.merrowdale.host.Window: the one SDL window, its GLES2 context and its events.

#include "engine/input/Keyboard.h"
#include "engine/platform/Jni.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <map>

namespace {

namespace jni = engine::jni;

// The least size a user can shrink the window to, in window points rather than surface pixels.
constexpr int smallestWidth = 284;
constexpr int smallestHeight = 192;

// Both are set by openWindow. The natives that draw, measure, hide or close rely on it having
// succeeded first.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// Call this right after the SDL call that failed, before another one can replace the error text.
std::string failure(const char* what) {
    return std::string(what) + " (" + SDL_GetError() + ")";
}

// An image that cannot be loaded leaves the window with its default icon. SDL copies the surface,
// so it can be freed at once.
void setIcon(const std::string& file) {
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

/// Gives what went wrong, or nothing.
std::string openWindow(const std::string& title, int width, int height) {
    // A driver named in the environment may need no display at all, such as SDL's "dummy", so the
    // display check is skipped for it. The driver hint set below does not override that variable.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return "there is no display";
    // Left to itself SDL falls back to a driver that shows nothing. X11 comes first because Swing's dialogs use it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The process also hosts a Java VM, so SDL must not take over SIGINT and SIGTERM and turn them
    // into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window into focus also arrives as a press, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the X11 window manager to switch off desktop compositing while the
    // window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    // Desktops would otherwise file the window under "java".
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", title.c_str(), 0);
    // The driver reads its hints and the window class as it starts, so they have to be set before
    // this.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return failure("the display cannot be opened");

    // GL attributes affect only windows and contexts created later, so all of them precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window gives a null context too, so one check covers both, and SDL's error text
    // still belongs to the call that failed.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        return failure("OpenGL ES 2.0 is not available");
    // The game loop keeps its own time, and a hidden window must not block it.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);
    // Turns on the SDL_TEXTINPUT events from which report gets typed text.
    SDL_StartTextInput();
    return {};
}

// The size is in pixels: a window of 800 by 600 points may have a surface of 1600 by 1200.
SDL_Point surfaceSize() {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

/// The mouse is reported in points, of which a high-DPI surface has fewer than pixels.
void reportMouse(const jni::Object& listener, const char* method, int x, int y) {
    // Starts at 1 so that the division below stays defined if SDL gives no width.
    int width = 1;
    SDL_GetWindowSize(window, &width, nullptr);
    // For a window 800 points wide on a surface of 1600 pixels the scale is 2, so a click at (100,
    // 50) is reported as (200, 100). The horizontal ratio serves both axes.
    const float scale = static_cast<float>(surfaceSize().x) / static_cast<float>(width);
    listener.call(method, static_cast<float>(x) * scale, static_cast<float>(y) * scale);
}

// Passes on only the editing keys and Ctrl+V. Printable characters arrive as SDL_TEXTINPUT
// instead, so reporting them here would enter them twice. The listener receives the numeric value
// of engine::Key, so the Java side must use the same numbers.
void reportKey(const jni::Object& listener, const SDL_Keysym& key) {
    using engine::Key;
    static const std::map<SDL_Keycode, Key> editingKeys = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},     {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};
    if (const auto found = editingKeys.find(key.sym); found != editingKeys.end()) {
        listener.call("keyPressed", static_cast<int>(found->second));
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL allocates this text and wants it back through SDL_free, which the pointer does even
        // if the call throws. The whole clipboard goes out as one "typed" call.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        listener.call("typed", pasted ? pasted.get() : "");
    }
}

void reportWindow(const jni::Object& listener, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The event carries the size in points, so the surface is asked for its pixels instead.
        return listener.call("resized", surfaceSize().x, surfaceSize().y);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return listener.call("visibilityChanged", false);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so this counts as visible too.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return listener.call("visibilityChanged", true);
    default:
        return;
    }
}

void report(const jni::Object& listener, const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The state is 1 for a press and 0 for a release, which lets both event types share this
        // branch. Other buttons are ignored.
        if (event.button.button == SDL_BUTTON_LEFT)
            reportMouse(listener, event.button.state ? "pressed" : "released", event.button.x, event.button.y);
        return;
    case SDL_MOUSEMOTION:
        return reportMouse(listener, "moved", event.motion.x, event.motion.y);
    case SDL_TEXTINPUT:
        // The text is UTF-8, and one event may hold several characters.
        return listener.call("typed", event.text.text);
    case SDL_KEYDOWN:
        return reportKey(listener, event.key.keysym);
    case SDL_WINDOWEVENT:
        return reportWindow(listener, event.window);
    case SDL_QUIT:
        return listener.call("closeRequested");
    default:
        return;
    }
}

} // namespace

extern "C" {

// Java gets an empty string on success and otherwise the reason for the failure. The icon waits
// for success because it needs the window.
JNIEXPORT jstring JNICALL Java_com_merrowdale_host_Window_open(JNIEnv* env, jclass, jstring title, jstring icon,
                                                               jint width, jint height) {
    return jni::guard("open", [&] {
        const auto problem = openWindow(jni::toString(env, title), width, height);
        if (problem.empty())
            setIcon(jni::toString(env, icon));
        return jni::newString(env, problem);
    });
}

JNIEXPORT jintArray JNICALL Java_com_merrowdale_host_Window_surfaceSize(JNIEnv* env, jclass) {
    return jni::guard("surfaceSize", [&] { return jni::newInts(env, {surfaceSize().x, surfaceSize().y}); });
}

// Gives x, y, width and height in window coordinates, unlike surfaceSize, which gives pixels.
JNIEXPORT jintArray JNICALL Java_com_merrowdale_host_Window_bounds(JNIEnv* env, jclass) {
    return jni::guard("bounds", [&] {
        SDL_Rect bounds{};
        SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
        SDL_GetWindowSize(window, &bounds.w, &bounds.h);
        return jni::newInts(env, {bounds.x, bounds.y, bounds.w, bounds.h});
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_host_Window_awaitEvents(JNIEnv* env, jclass, jobject listener,
                                                                   jint milliseconds) {
    jni::guard("awaitEvents", [&] {
        SDL_Event event;
        // Only the first wait may last the full time; after an event the wait is 0, so the loop
        // drains the queue and ends. With 16 milliseconds and three events queued, all three are
        // reported without a pause and the fourth call returns at once.
        for (int wait = milliseconds; SDL_WaitEventTimeout(&event, wait); wait = 0)
            report({env, listener}, event);
    });
}

JNIEXPORT void JNICALL Java_com_merrowdale_host_Window_swap(JNIEnv*, jclass) {
    // With the swap interval at 0, this does not wait for the display's refresh.
    SDL_GL_SwapWindow(window);
}

JNIEXPORT void JNICALL Java_com_merrowdale_host_Window_hide(JNIEnv*, jclass) {
    // SDL queues a hidden event for this, so the listener hears visibilityChanged(false) from a
    // later awaitEvents.
    SDL_HideWindow(window);
}

// The context goes before the window it draws to, and SDL_Quit comes last because it shuts down
// the video system both depend on. The other natives must not be used afterwards unless open
// succeeds again.
JNIEXPORT void JNICALL Java_com_merrowdale_host_Window_close(JNIEnv*, jclass) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // extern "C"
