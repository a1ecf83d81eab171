#pragma once

#include <jni.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Calls into Java from any thread. The signature follows from the C++ types:
///
///     constexpr jni::Class utils("com/merrowdale/Utils");
///     const bool online = utils.call<bool>("hasInternet");
///
/// bool, int, std::int64_t, float and double are themselves, any text is a String, a vector of strings or ints is an
/// array, and `Object` is java.lang.Object. A missing class or method, or an exception thrown by Java, is logged and
/// gives the type's empty value. Without a VM every call quietly does the same.
namespace engine::jni {

void setVm(JavaVM* vm);
[[nodiscard]] JavaVM* vm();

/// Stands in for a broken Java side in tests. Asked before each call with the method's name, from any thread: it may
/// throw, or give false to have the call fail as when Java throws. Empty, every call goes through.
using CallCheck = std::function<bool(std::string_view method)>;
void setCallCheck(CallCheck check);

/// The calling thread's environment, or null. A thread that had to be attached is detached when it ends.
[[nodiscard]] JNIEnv* env(JavaVM* machine = vm());
/// Detaches the calling thread ahead of its end; gives the VM's answer.
jint detach(JavaVM* machine = vm());

/// These go through UTF-16, because JNI's own "UTF" mangles emoji. Null reads as empty.
[[nodiscard]] std::string toString(JNIEnv* env, jstring text);
[[nodiscard]] std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts);
[[nodiscard]] std::vector<int> toInts(JNIEnv* env, jintArray numbers);
/// The results are local references.
[[nodiscard]] jstring newString(JNIEnv* env, std::string_view text);
[[nodiscard]] jobjectArray newStrings(JNIEnv* env, const std::vector<std::string>& texts);
[[nodiscard]] jintArray newInts(JNIEnv* env, const std::vector<int>& numbers);

/// A method's name, with its signature only where the C++ types cannot tell it.
struct Method final {
    constexpr Method(const char* name, const char* signature = nullptr) : name(name), signature(signature) {}

    const char* name;
    const char* signature;
};

/// What `tryCall` gives: the result if there was one, or for a void method whether it ran to its end.
template <class Result>
using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;

/// What a call is made on: an instance if there is one, or else the named class.
struct Receiver final {
    JavaVM* machine = nullptr;
    const char* className = nullptr;
    jobject instance = nullptr;
    jclass knownClass = nullptr; ///< Saves the look-up by name, which a thread attached from C++ may not be able to do.
    jmethodID knownMethod = nullptr; ///< Saves the look-up of the method, for one that was found already.
};

/// What `find` found.
struct Found final {
    jclass owner = nullptr; ///< A local reference, for the caller to delete.
    jmethodID method = nullptr;
};

/// Looks up as a call does, for a caller that keeps what was found, but quietly: what is missing stays null, and no
/// exception is left pending. Without a method name only the class is looked up.
[[nodiscard]] Found find(JNIEnv* env, const Receiver& receiver, const char* method = nullptr,
                         const char* signature = nullptr, bool isStatic = true);

/// The calls that classes and objects share.
template <class Self>
class Callable {
public:
    template <class Result = void, class... Args>
    Outcome<Result> tryCall(Method method, const Args&... args) const;

    template <class Result = void, class... Args>
    Result call(Method method, const Args&... args) const {
        if constexpr (std::is_void_v<Result>)
            tryCall(method, args...);
        else
            return tryCall<Result>(method, args...).value_or(Result());
    }
};

/// A Java class, for its static methods. The name, with slashes, must outlive it.
class Class final : public Callable<Class> {
public:
    /// In whichever VM the engine has at the time of each call.
    constexpr explicit Class(const char* name) : _name(name) {}
    constexpr Class(const char* name, JavaVM* machine) : _name(name), _machine(machine) {}

    [[nodiscard]] Receiver receiver() const { return {_machine.value_or(vm()), _name, nullptr}; }

private:
    const char* _name;
    std::optional<JavaVM*> _machine;
};

/// What a receiver names, for a caller that knows more of it than a name: a class or a method that it found already.
class Resolved final : public Callable<Resolved> {
public:
    explicit Resolved(const Receiver& receiver) : _receiver(receiver) {}

    [[nodiscard]] Receiver receiver() const { return _receiver; }

private:
    Receiver _receiver;
};

/// A global reference, shared between its copies and usable from any thread.
class Object final : public Callable<Object> {
public:
    Object() = default;
    Object(JNIEnv* env, jobject object);

    [[nodiscard]] jobject get() const { return _reference.get(); }
    explicit operator bool() const { return _reference != nullptr; }
    [[nodiscard]] Receiver receiver() const { return {_machine, nullptr, get()}; }

private:
    JavaVM* _machine = nullptr;
    std::shared_ptr<_jobject> _reference;
};

namespace detail {

void logEscape(const char* native, const char* what);

/// One call, from the look-up to the release of every local reference that was made for it.
class Call final {
public:
    Call(const Receiver& receiver, const char* name, std::string signature);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    [[nodiscard]] bool found() const { return _method != nullptr; }
    [[nodiscard]] JNIEnv* env() const { return _env; }
    [[nodiscard]] std::optional<jvalue> invoke(const jvalue* arguments);

private:
    bool failed(const char* what);

    Receiver _receiver;
    const char* _name;
    std::string _signature;
    JNIEnv* _env = nullptr;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
};

template <class T>
struct Type;

template <>
struct Type<void> {
    static constexpr const char* code = "V";
};

template <class T, auto member, char letter>
struct Primitive {
    static constexpr char code = letter;
    static T fromJava(JNIEnv*, jvalue value) { return value.*member; }
    static jvalue toJava(JNIEnv*, T value) {
        jvalue result{};
        result.*member = value;
        return result;
    }
};

template <>
struct Type<bool> : Primitive<bool, &jvalue::z, 'Z'> {};
template <>
struct Type<int> : Primitive<int, &jvalue::i, 'I'> {};
template <>
struct Type<long> : Primitive<long, &jvalue::j, 'J'> {};
template <>
struct Type<long long> : Primitive<long long, &jvalue::j, 'J'> {};
template <>
struct Type<float> : Primitive<float, &jvalue::f, 'F'> {};
template <>
struct Type<double> : Primitive<double, &jvalue::d, 'D'> {};

template <>
struct Type<std::string> {
    static constexpr const char* code = "Ljava/lang/String;";
    static std::string fromJava(JNIEnv* env, jvalue value) { return toString(env, static_cast<jstring>(value.l)); }
    static jvalue toJava(JNIEnv* env, std::string_view text) { return {.l = newString(env, text)}; }
};

template <>
struct Type<std::vector<std::string>> {
    static constexpr const char* code = "[Ljava/lang/String;";
    static auto fromJava(JNIEnv* env, jvalue value) { return toStrings(env, static_cast<jobjectArray>(value.l)); }
    static jvalue toJava(JNIEnv* env, const std::vector<std::string>& texts) { return {.l = newStrings(env, texts)}; }
};

template <>
struct Type<std::vector<int>> {
    static constexpr const char* code = "[I";
    static auto fromJava(JNIEnv* env, jvalue value) { return toInts(env, static_cast<jintArray>(value.l)); }
    static jvalue toJava(JNIEnv* env, const std::vector<int>& numbers) { return {.l = newInts(env, numbers)}; }
};

template <>
struct Type<Object> {
    static constexpr const char* code = "Ljava/lang/Object;";
    static Object fromJava(JNIEnv* env, jvalue value) { return {env, value.l}; }
    static jvalue toJava(JNIEnv*, const Object& object) { return {.l = object.get()}; }
};

template <class T>
using TypeOf = Type<std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>>;

template <class Result, class... Args>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += TypeOf<Args>::code), ...);
    signature += ')';
    signature += TypeOf<Result>::code;
    return signature;
}

} // namespace detail

template <class Self>
template <class Result, class... Args>
Outcome<Result> Callable<Self>::tryCall(Method method, const Args&... args) const {
    detail::Call call(static_cast<const Self&>(*this).receiver(), method.name,
                      method.signature ? method.signature : detail::signatureOf<Result, Args...>());
    if (!call.found())
        return {};
    const jvalue arguments[] = {detail::TypeOf<Args>::toJava(call.env(), args)..., jvalue{}};
    const auto result = call.invoke(arguments);
    if constexpr (std::is_void_v<Result>)
        return result.has_value();
    else
        return result ? Outcome<Result>(detail::TypeOf<Result>::fromJava(call.env(), *result)) : std::nullopt;
}

/// Runs the body of a native. A C++ exception must not unwind through Java's frames: it is logged instead, and the
/// native gives its empty value.
template <class Body>
std::invoke_result_t<Body> guard(const char* native, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        detail::logEscape(native, error.what());
    } catch (...) {
        detail::logEscape(native, "unknown");
    }
    return std::invoke_result_t<Body>();
}

} // namespace engine::jni
