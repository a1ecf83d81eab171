#pragma once

namespace KTFramework {

/// The process-wide object of a class: made on first use, destroyed at exit.
template <class T>
class Singleton final {
public:
    Singleton() = delete;

    [[nodiscard]] static T* Instance() {
        static T instance;
        return &instance;
    }
};

} // namespace KTFramework
