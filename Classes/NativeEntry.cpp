// Where Java enters the game: the library's load, and the natives of com.merrowdale.host.Renderer.

#include "NativeEntry.h"

#include "AppDelegate.h"
#include "KTApp/RVEngine/RVEngineWrap.h"
#include "Services/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Workers.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Jni.h"
#include "engine/storage/FileUtils.h"
#include "src/KTJniHelper.h"

#include <map>

namespace {

namespace jni = engine::jni;
using engine::Application;
using engine::Director;
using engine::TouchPhase;

constexpr int onlyFinger = 0;

// Stores one setting under the name that Java uses, and answers whether it was accepted. The map
// leads from the name to a member of `Settings`, so "packageId" fills `Settings::packageId`.
bool setSetting(const std::string& name, const std::string& value) {
    static const std::map<std::string, std::string Settings::*> members = {
        {"gameServer", &Settings::gameServer},         {"crossPromotionServer", &Settings::crossPromotionServer},
        {"applicationKey", &Settings::applicationKey}, {"packageId", &Settings::packageId},
        {"storeLink", &Settings::storeLink},           {"dataFolder", &Settings::dataFolder},
        {"resourceFolder", &Settings::resourceFolder}};
    const auto member = members.find(name);
    // An unknown name is refused, and so is every setting once the application exists, so this way
    // the values cannot change under a running game.
    if (member == members.end() || Application::shared())
        return false;
    Settings::current().*member->second = value;
    // The folders must also reach the file utilities. A data folder of "/data/game" makes
    // "/data/game/files" the writable one.
    if (member->second == &Settings::dataFolder)
        engine::FileUtils::setWritableFolder(value + "/files");
    if (member->second == &Settings::resourceFolder)
        engine::FileUtils::setResourceRoot(value);
    return true;
}

void launch() {
    // Set before the application starts, so that a message shown during the launch can already
    // reach Java.
    engine::setMessageBoxPresenter([](const std::string& title, const std::string& text) {
        jni::Class("com/merrowdale/host/Renderer").call("showMessageBox", title, text);
    });
    // Never destroyed: Java's threads may call in until the process is gone.
    static auto* const application = new AppDelegate();
    application->applicationDidFinishLaunching();
}

// Used when Java initialises again while the application still exists. The graphics are reloaded
// before the event goes out, so its listeners run after the reload.
void restoreGraphics() {
    Director::shared().reloadGraphics();
    engine::NotificationCenter::shared().post("event_come_to_foreground");
}

void touch(TouchPhase phase, float x, float y) {
    // Every touch is passed on as the same finger, so the game sees one pointer whatever Java
    // reports.
    jni::guard("nativeTouch", [&] { Director::shared().handleTouch(phase, onlyFinger, {x, y}); });
}

void tellApplication(const char* native, void (Application::*event)()) {
    // An event that comes before the first `nativeInit` finds no application and is dropped.
    if (auto* application = Application::shared())
        jni::guard(native, [&] { (application->*event)(); });
}

} // namespace

// Java calls this while it loads the library, before it can call the other natives. The machine is
// kept here because later calls need it, such as the one that installs the framework.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setVm(vm);
    return JNI_VERSION_1_4;
}

jboolean RENDERER_NATIVE(SetSetting)(JNIEnv* env, jclass, jstring name, jstring value) {
    return jni::guard("nativeSetSetting",
                      [&] { return setSetting(jni::toString(env, name), jni::toString(env, value)); });
}

void RENDERER_NATIVE(StartFramework)(JNIEnv*, jclass) {
    jni::guard("nativeStartFramework", [] { KTFramework::KTJniHelper::Install(jni::vm()); });
}

void RENDERER_NATIVE(Init)(JNIEnv*, jclass, jint width, jint height) {
    jni::guard("nativeInit", [&] {
        // The size comes first, because the launch may already lay out screens by it.
        Director::shared().setFrameSize({width, height});
        // An application that is still there keeps its state and only gets its graphics back;
        // otherwise this is the first start.
        if (Application::shared())
            restoreGraphics();
        else
            launch();
    });
}

void RENDERER_NATIVE(Resize)(JNIEnv*, jclass, jint width, jint height) {
    jni::guard("nativeResize", [&] { Director::shared().setFrameSize({width, height}); });
}

jboolean RENDERER_NATIVE(Render)(JNIEnv*, jclass) {
    return jni::guard("nativeRender", [] { return Director::shared().runFrame(); });
}

void RENDERER_NATIVE(TouchBegan)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Began, x, y);
}

void RENDERER_NATIVE(TouchMoved)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Moved, x, y);
}

void RENDERER_NATIVE(TouchEnded)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Ended, x, y);
}

void RENDERER_NATIVE(TouchCancelled)(JNIEnv*, jclass, jfloat x, jfloat y) {
    touch(TouchPhase::Cancelled, x, y);
}

void RENDERER_NATIVE(InsertText)(JNIEnv* env, jclass, jstring text) {
    jni::guard("nativeInsertText", [&] { engine::Keyboard::shared().insertText(jni::toString(env, text)); });
}

void RENDERER_NATIVE(PressKey)(JNIEnv*, jclass, jint key) {
    // The number becomes an `engine::Key` by its value, so Java's numbers and the enum have to
    // agree.
    jni::guard("nativePressKey", [&] { engine::Keyboard::shared().pressKey(static_cast<engine::Key>(key)); });
}

void RENDERER_NATIVE(OnPause)(JNIEnv*, jclass) {
    tellApplication("nativeOnPause", &Application::applicationDidEnterBackground);
}

void RENDERER_NATIVE(OnResume)(JNIEnv*, jclass) {
    tellApplication("nativeOnResume", &Application::applicationWillEnterForeground);
}

void RENDERER_NATIVE(ShutDown)(JNIEnv*, jclass) {
    jni::guard("nativeShutDown", [] {
        // The order matters. The workers and the promotion engine, whose replies lead back into
        // the scene, stop before the director is shut down. Audio goes last, so that it is still
        // there while the director shuts down.
        engine::Workers::shutDown();
        RVEngineWrap::shutDown();
        Director::shared().shutDown();
        engine::Audio::shutDown();
    });
}
