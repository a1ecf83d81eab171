/*
 * Brings up SDL's video subsystem on its offscreen driver, then a hidden window and an OpenGL ES
 * 2.0 context in it. A failed step throws with SDL's own error text. The context has to go before
 * its window, and both before the subsystem quits.
 */
#include "tests/support/OffscreenContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(std::string("no off-screen OpenGL ES 2.0 context: ") + SDL_GetError());
}

/// The sanitizers can tell a driver's own leaks and races from ours only for as long as it stays loaded.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    // The names are gathered first so that dlopen is not called from inside the loader's walk.
    // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE pins it.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const auto& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // Override priority wins even over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window.reset(SDL_CreateWindow("Merrowdale", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    require(_window != nullptr);
    recreate();
    // Only after the context exists have the driver's libraries been loaded.
    keepDriversLoaded();
}

OffscreenContext::~OffscreenContext() {
    _context.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::recreate() {
    // Resetting first ensures that the old context is gone before the new one is created.
    _context.reset();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    require(_context != nullptr);
}
