#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference count. Counts are not atomic: GL thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    [[nodiscard]] int referenceCount() const { return _references; }

protected:
    Ref() = default;

private:
    template <class>
    friend class RefPtr;

    void retain() const { ++_references; }
    void release() const;

    mutable int _references = 0;
};

/// Keeps a Ref alive. Converts to a plain pointer, which is what functions take and return.
template <class T>
class RefPtr final {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    RefPtr(const RefPtr& other) : _object(other._object) {
        if (_object)
            _object->retain();
    }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (_object)
            _object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    [[nodiscard]] T* get() const { return static_cast<T*>(_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    // Held as the base so that a member of this type needs only a forward declaration of T.
    Ref* _object = nullptr;
};

/// A hold on an object for the length of a call to it. One that no RefPtr owns, on the stack for one, is left alone.
[[nodiscard]] inline RefPtr<Ref> keepAlive(Ref* object) {
    return object && object->referenceCount() > 0 ? object : nullptr;
}

/// Keeps an object alive until the end of the frame, by which time its creator has given it an owner.
void autorelease(RefPtr<Ref> object);
void drainAutoreleasePool();

/// The body of every static `create`: constructs, runs `init`, and gives an autoreleased object or null.
template <class T, class... Args>
[[nodiscard]] T* make(Args&&... args) {
    const RefPtr<T> object(new T());
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    autorelease(object);
    return object;
}

} // namespace engine
