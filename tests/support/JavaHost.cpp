/*
 * Starts one Java VM for the whole process and lends it to the engine for as long as a JavaHost
 * exists. The methods steer the Java side through calls to its host and test classes, and what
 * Java posts to the GL thread runs when the test calls runPosted() or settle(). The VM's own
 * output is gathered in vmOutput under a mutex, and the destructor turns any of it into a test
 * failure.
 */
#include "tests/support/JavaHost.h"

#include "engine/platform/Jni.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <memory>
#include <mutex>
#include <utility>

// With this symbol the VM takes the program itself for the library "test_program", and finds the natives in it.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_test_program(JavaVM*, void*) {
    // A library linked into the program must report JNI 1.8 or later here, or the VM does not
    // accept it.
    return JNI_VERSION_1_8;
}

namespace test {
namespace {

namespace jni = engine::jni;
using Texts = std::vector<std::string>;

constexpr jni::Class testHost("com/merrowdale/testing/TestHost");
constexpr jni::Class dialogs("com/merrowdale/testing/ScriptedDialogs");

std::mutex outputMutex;
std::string vmOutput;

/// The VM prints nothing unless something is wrong.
jint JNICALL recordOutput(FILE*, const char* pattern, va_list arguments) {
    // Longer lines are cut to fit, but the full length is returned, as vfprintf would. The copy to
    // stderr remains readable if the process dies before the destructor can report it.
    std::array<char, 2048> line{};
    const int length = std::vsnprintf(line.data(), line.size(), pattern, arguments);
    std::fputs(line.data(), stderr);
    const std::lock_guard lock(outputMutex);
    vmOutput += line.data();
    return length;
}

JavaVM* createVm() {
    Texts flags = {"-Djava.class.path=" MERROWDALE_CLASS_PATH,
                   "-Djava.awt.headless=true",
                   "-Xcheck:jni",
                   "-Xrs",
                   "-Xint",
                   "-Xmx64m",
                   "-XX:+UseSerialGC",
                   "-XX:-UsePerfData",
                   "-XX:+AllowUserSignalHandlers",
                   "-XX:+SuppressFatalErrorMessage"};
    std::string hook = "vfprintf";
    // The options point into hook and flags, so both must stay alive and unchanged until the VM
    // has been created. The warnings of -Xcheck:jni come out through this hook.
    std::vector<JavaVMOption> options = {{hook.data(), reinterpret_cast<void*>(&recordOutput)}};
    for (auto& flag : flags)
        options.push_back({flag.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
        throw std::runtime_error("The Java VM did not start");
    return machine;
}

} // namespace

JavaHost::JavaHost(const std::filesystem::path& dataFolder, const std::filesystem::path& resourceFolder) {
    jni::setVm(vm());
    if (!testHost.tryCall("install", dataFolder.string(), resourceFolder.string()))
        throw std::runtime_error("The Java host could not be installed");
}

JavaHost::~JavaHost() {
    // The order matters. A leftover breakCalls() must not hit the calls below, the service threads
    // must finish before their exceptions are collected, and the VM can be withdrawn only after
    // the last Java call.
    jni::setCallCheck({});
    EXPECT_TRUE(waitForServiceThreads());
    EXPECT_EQ(testHost.call<Texts>("uncaughtExceptions"), Texts());
    jni::setVm(nullptr);
    const std::lock_guard lock(outputMutex);
    EXPECT_EQ(std::exchange(vmOutput, ""), "") << "The Java VM complained";
}

std::filesystem::path JavaHost::builtResources() {
    return MERROWDALE_RESOURCES;
}

JavaVM* JavaHost::vm() const {
    // Created at the first call and never destroyed, since a process cannot start a second VM
    // after the first.
    static JavaVM* const machine = createVm();
    return machine;
}

void JavaHost::runPosted() {
    jni::Class("com/merrowdale/host/GlThread").call("runPosted");
}

bool JavaHost::waitForServiceThreads(int milliseconds) {
    return jni::Class("com/merrowdale/host/ServiceThread").call<bool>("awaitIdle", milliseconds);
}

void JavaHost::settle() {
    // Posted work can start service threads, and these can post again, so both are checked after
    // each run. A wait that times out ends the loop too.
    while (waitForServiceThreads() && jni::Class("com/merrowdale/host/GlThread").call<bool>("hasPosted"))
        runPosted();
}

std::optional<JavaDialog> JavaHost::dialog() const {
    if (!dialogs.call<bool>("isOpen"))
        return std::nullopt;
    return JavaDialog{dialogs.call<std::string>("title"), dialogs.call<std::string>("message"),
                      dialogs.call<Texts>("buttons"), dialogs.call<Texts>("choices")};
}

void JavaHost::answer(const std::string& button, const std::optional<Texts>& picked,
                      const std::optional<std::string>& text) {
    // The flags tell Java whether a value was given, so an empty selection differs from none; the
    // substitutes only fill the arguments.
    if (!dialogs.call<bool>("answer", button, picked.has_value(), picked.value_or(Texts()), text.has_value(),
                            text.value_or("")))
        throw std::runtime_error("No open dialog can be answered with \"" + button + "\" and those choices");
}

Texts JavaHost::openedAddresses() const {
    return testHost.call<Texts>("openedAddresses");
}

void JavaHost::breakCalls(const std::string& method, Breakage breakage, int times) {
    // The counter is shared by all copies of the check and is atomic because calls come from
    // several threads. With times 1 the first matching call sees 1 and breaks, and the next sees 0
    // and passes. Calls of other methods do not use it up.
    auto left = std::make_shared<std::atomic<int>>(times);
    jni::setCallCheck([=](std::string_view called) {
        if (called != method || left->fetch_sub(1) <= 0)
            return true;
        if (breakage == Breakage::Throws)
            throw std::runtime_error("Broken for the test: " + method);
        return false;
    });
}

} // namespace test
