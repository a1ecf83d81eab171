#pragma once

#include <memory>

struct SDL_Window;

/// A current OpenGL ES 2.0 context that needs no display. Throws `std::runtime_error` when there is none to be had.
class OffscreenContext final {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Loses the context, and everything in it, and makes a new one current.
    void recreate();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
