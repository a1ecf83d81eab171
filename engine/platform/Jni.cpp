/*
 * Carries calls from C++ to Java and converts strings and arrays both ways. A Call gets the
 * thread's environment, asks the test check, opens a local frame, looks up class and method, and
 * then invokes; its destructor closes the frame. After the JNI steps that may throw, the pending
 * exception is taken, because JNI allows hardly any calls while one is pending. The VM and the
 * check are shared by all threads, whereas attachment is tracked per thread.
 */
#include "engine/platform/Jni.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace engine::jni {
namespace {

// The room a frame is given for the class, the arguments and the result of one call. Long arrays
// still fit, because the converters delete each element's reference as they go.
constexpr jint localReferencesPerCall = 32;

// UTF-16 writes a character from 0x10000 up as two halves of ten bits each, hence 0x400 values in
// either range.
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogateSpan = 0x400;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t replacement = 0xFFFD;

std::atomic<JavaVM*> engineVm = nullptr;

struct CheckHolder final {
    std::mutex mutex;
    std::shared_ptr<const CallCheck> check;
};

CheckHolder& checkHolder() {
    // Never destroyed: a worker may still call Java while the process exits.
    static auto* holder = new CheckHolder();
    return *holder;
}

// Only the pointer is copied under the lock. The check itself runs outside it, so it may call
// setCallCheck without a deadlock, and one that is replaced meanwhile lives until it returns.
bool passesCheck(std::string_view method) {
    CheckHolder& holder = checkHolder();
    std::shared_ptr<const CallCheck> check;
    {
        const std::lock_guard lock(holder.mutex);
        check = holder.check;
    }
    return !check || (*check)(method);
}

// Its destructor runs when the thread ends, by which time an attached thread must have been
// detached. The machine is set only for threads that env() attached, so Java's own threads are
// left alone.
struct Attachment final {
    ~Attachment() {
        if (machine)
            machine->DetachCurrentThread();
    }

    JavaVM* machine = nullptr;
};

thread_local Attachment attachment;

bool isIn(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + surrogateSpan;
}

/// Clears the pending exception and says what it was.
std::string takeException(JNIEnv* env) {
    // Expects a pending exception. It has to be cleared before the method look-up, and the second
    // clear is for a toString that throws or is not found. The local references made here go with
    // the caller's frame.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    jmethodID describe = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    jobject description = describe ? env->CallObjectMethod(thrown, describe) : nullptr;
    env->ExceptionClear();
    return toString(env, static_cast<jstring>(description));
}

/// The look-up that calls and `find` share. `failed` is asked after each step, and ends the look-up when it says so.
template <class Failed>
Found lookUp(JNIEnv* env, const Receiver& receiver, bool isStatic, const char* name, const char* signature,
             Failed&& failed) {
    Found found;
    // Each branch gives a new local reference, so the caller can treat the owner alike however it
    // was found.
    if (receiver.instance)
        found.owner = env->GetObjectClass(receiver.instance);
    else if (receiver.knownClass)
        found.owner = static_cast<jclass>(env->NewLocalRef(receiver.knownClass));
    else
        found.owner = env->FindClass(receiver.className);
    // Stops before a null class could reach the method look-up.
    if (failed("has no class") || !name)
        return found;
    if (receiver.knownMethod)
        found.method = receiver.knownMethod;
    else
        found.method = isStatic ? env->GetStaticMethodID(found.owner, name, signature)
                                : env->GetMethodID(found.owner, name, signature);
    // The answer is not needed, as the method is already null on failure; the call is made to have
    // the exception taken.
    failed("was not found");
    return found;
}

} // namespace

void setCallCheck(CallCheck check) {
    CheckHolder& holder = checkHolder();
    const std::lock_guard lock(holder.mutex);
    // An empty check is stored as null, which passesCheck reads as letting everything through.
    holder.check = check ? std::make_shared<const CallCheck>(std::move(check)) : nullptr;
}

void setVm(JavaVM* vm) {
    engineVm = vm;
}

JavaVM* vm() {
    return engineVm;
}

JNIEnv* env(JavaVM* machine) {
    if (!machine)
        return nullptr;
    void* found = nullptr;
    // GetEnv does not attach, so a thread that already belongs to the VM is not recorded and will
    // not be detached by us.
    jint status = machine->GetEnv(&found, JNI_VERSION_1_4);
    if (status == JNI_EDETACHED) {
        // As a daemon, so that a worker never keeps the VM from exiting.
        status = machine->AttachCurrentThreadAsDaemon(&found, nullptr);
        if (status == JNI_OK)
            attachment.machine = machine;
    }
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(found);
    logError("This thread cannot reach Java (error %d)", status);
    return nullptr;
}

jint detach(JavaVM* machine) {
    if (!machine)
        return JNI_ERR;
    // Cleared first, or the thread's end would detach it a second time.
    attachment.machine = nullptr;
    return machine->DetachCurrentThread();
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text)
        return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high half followed by a low one makes one character, and ++i uses up the second unit:
        // 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A half without its partner
        // becomes the replacement character.
        if (isIn(highSurrogates, unit) && i + 1 < units.size() && isIn(lowSurrogates, units[i + 1]))
            characters.push_back(firstPaired + (unit - highSurrogates) * surrogateSpan + (units[++i] - lowSurrogates));
        else
            characters += isIn(highSurrogates, unit) || isIn(lowSurrogates, unit) ? replacement : unit;
    }
    return utf8::encode(characters);
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> result(env && texts ? env->GetArrayLength(texts) : 0);
    for (std::size_t i = 0; i < result.size(); ++i) {
        jobject text = env->GetObjectArrayElement(texts, static_cast<jsize>(i));
        result[i] = toString(env, static_cast<jstring>(text));
        // Without this, a long array would fill the table of local references.
        env->DeleteLocalRef(text);
    }
    return result;
}

std::vector<int> toInts(JNIEnv* env, jintArray numbers) {
    std::vector<int> result(env && numbers ? env->GetArrayLength(numbers) : 0);
    if (!result.empty())
        env->GetIntArrayRegion(numbers, 0, static_cast<jsize>(result.size()), result.data());
    return result;
}

jstring newString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // The spare unit gives data() real memory even for an empty text, so NewString gets no null
    // pointer.
    units.reserve(text.size() + 1);
    for (const char32_t character : utf8::decode(text)) {
        if (character < firstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // The reverse of toString: 0x1F600 leaves 0xF600, whose quotient 0x3D gives 0xD83D and
            // whose remainder 0x200 gives 0xDE00.
            units.push_back(static_cast<jchar>(highSurrogates + (character - firstPaired) / surrogateSpan));
            units.push_back(static_cast<jchar>(lowSurrogates + (character - firstPaired) % surrogateSpan));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jobjectArray newStrings(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    // A failed allocation leaves the array null and the exception pending, which Call::invoke then
    // finds before it calls Java.
    for (std::size_t i = 0; array && i < texts.size(); ++i) {
        jstring text = newString(env, texts[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
    }
    return array;
}

jintArray newInts(JNIEnv* env, const std::vector<int>& numbers) {
    jintArray array = env->NewIntArray(static_cast<jsize>(numbers.size()));
    if (array && !numbers.empty())
        env->SetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
    return array;
}

Found find(JNIEnv* env, const Receiver& receiver, const char* method, const char* signature, bool isStatic) {
    // No frame is pushed here, so the owner outlives the look-up. It stays set even when only the
    // method is missing.
    return lookUp(env, receiver, isStatic, method, signature, [env](const char*) {
        const bool thrown = env->ExceptionCheck();
        env->ExceptionClear();
        return thrown;
    });
}

Object::Object(JNIEnv* env, jobject object) {
    if (!env || !object || env->GetJavaVM(&_machine) != JNI_OK)
        return;
    // The last copy to go runs this deleter, on whichever thread that happens, so it carries the
    // VM along instead of an environment, which is valid on one thread only.
    _reference.reset(env->NewGlobalRef(object), [machine = _machine](jobject reference) {
        // At exit the VM may be gone, and its references with it.
        void* current = nullptr;
        // A thread that is attached just for the deletion is detached right after it; one that was
        // attached before stays so.
        const bool wasAttached = machine->GetEnv(&current, JNI_VERSION_1_4) == JNI_OK;
        if (!wasAttached && machine->AttachCurrentThreadAsDaemon(&current, nullptr) != JNI_OK)
            return;
        static_cast<JNIEnv*>(current)->DeleteGlobalRef(reference);
        if (!wasAttached)
            machine->DetachCurrentThread();
    });
}

namespace detail {

void logEscape(const char* native, const char* what) {
    logError("The native %s ended with an exception: %s", native, what);
}

Call::Call(const Receiver& receiver, const char* name, std::string signature)
    : _receiver(receiver), _name(name), _signature(std::move(signature)), _env(jni::env(receiver.machine)) {
    if (!_env)
        return;
    // Before the frame is pushed, so that a check that throws leaves nothing behind.
    if (!passesCheck(name)) {
        logError("The Java method %s%s threw: it was made to fail", name, _signature);
        _env = nullptr;
        return;
    }
    // From here on a non-null _env means that a frame is open. The failure paths set it to null,
    // so that the destructor does not pop a frame that was never pushed.
    if (_env->PushLocalFrame(localReferencesPerCall) != JNI_OK) {
        _env->ExceptionClear();
        _env = nullptr;
        return;
    }
    // An exception left by earlier code would spoil the look-up. It is logged and cleared, and the
    // call goes on.
    failed("followed an exception that nobody had taken");
    // The receiver decides the kind of method: with an instance an instance method is sought,
    // otherwise a static one.
    const Found found = lookUp(_env, receiver, !receiver.instance, name, _signature.c_str(),
                               [this](const char* what) { return failed(what); });
    _class = found.owner;
    _method = found.method;
}

Call::~Call() {
    // Frees the result's reference too, so tryCall converts the result while the Call still
    // exists.
    if (_env)
        _env->PopLocalFrame(nullptr);
}

std::optional<jvalue> Call::invoke(const jvalue* arguments) {
    // Creating the arguments may have thrown, for instance when memory ran out, and Java must not
    // be entered with that pending.
    if (failed("could not be given its arguments"))
        return std::nullopt;
    const auto run = [&](auto onInstance, auto onClass) {
        return _receiver.instance ? (_env->*onInstance)(_receiver.instance, _method, arguments)
                                  : (_env->*onClass)(_class, _method, arguments);
    };
    jvalue result{};
    // The letter after the bracket is the return type: "(I)Z" selects the boolean call. Objects
    // start with L and arrays with [, and both take the default branch.
    switch (_signature[_signature.find(')') + 1]) {
    case 'V':
        run(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        break;
    case 'Z':
        result.z = run(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
        break;
    case 'I':
        result.i = run(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        break;
    case 'J':
        result.j = run(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA);
        break;
    case 'F':
        result.f = run(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
        break;
    case 'D':
        result.d = run(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA);
        break;
    default:
        result.l = run(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    }
    // After a throw the returned value means nothing, so it is dropped.
    return failed("threw") ? std::nullopt : std::optional(result);
}

// When this gives true, the exception has been logged and cleared, and JNI can be used again.
bool Call::failed(const char* what) {
    if (!_env->ExceptionCheck())
        return false;
    logError("The Java method %s.%s%s %s: %s", _receiver.className ? _receiver.className : "(object)", _name,
             _signature, what, takeException(_env));
    return true;
}

} // namespace detail
} // namespace engine::jni
