#pragma once

namespace engine {

/// What the platform tells the game about the life of the process. At most one exists at a time.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Null while none exists.
    [[nodiscard]] static Application* shared();

    /// Called once on the GL thread, when the context exists and the director knows the frame size.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    Application();
};

} // namespace engine
