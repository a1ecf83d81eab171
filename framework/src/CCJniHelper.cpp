#include "src/CCJniHelper.h"

#include "Generic/src/KTLoggerUtil.h"
#include "engine/platform/Jni.h"

#include <atomic>
#include <mutex>

namespace KTFramework {
namespace {

constexpr auto logSource = "CCJniHelper";

std::atomic<JavaVM*> frameworkVm = nullptr;
std::mutex assetPathLock;
std::string externalAssetPath;

bool attach(JavaVM* vm, JNIEnv** env) {
    *env = engine::jni::env(vm);
    if (*env) {
        KT_LOG(Debug, "JAVAVM_KTFRAMEWORK getEnv_ktf: AttachCurrentThread OK %d", JNI_OK);
        return true;
    }
    KT_LOG(Debug, "Failed to get the environment using AttachCurrentThread()");
    KT_LOG(Debug, "JAVAVM_KTFRAMEWORK getEnv_ktf: AttachCurrentThread Fail");
    return false;
}

} // namespace

void CCJniHelper::setJavaVM(JavaVM* vm) {
    frameworkVm = vm;
}

JavaVM* CCJniHelper::getJavaVM() {
    return frameworkVm;
}

bool CCJniHelper::getEnv(JNIEnv** env) {
    JavaVM* vm = frameworkVm;
    if (!vm) {
        KT_LOG(Debug, "getJAVAVM_KTFRAMEWORK() == NULL");
        return false;
    }
    switch (vm->GetEnv(reinterpret_cast<void**>(env), JNI_VERSION_1_4)) {
    case JNI_OK:
        KT_LOG(Debug, "JAVAVM_KTFRAMEWORK getEnv_ktf: JNI_OK");
        return true;
    case JNI_EDETACHED:
        return attach(vm, env);
    case JNI_EVERSION:
        KT_LOG(Debug, "JNI interface version 1.4 not supported");
        return false;
    default:
        KT_LOG(Debug, "Failed to get the environment using getEnv_ktf()");
        return false;
    }
}

void CCJniHelper::setExternalAssetPath(const std::string& path) {
    const std::lock_guard lock(assetPathLock);
    externalAssetPath = path;
}

std::string CCJniHelper::getExternalAssetPath() {
    const std::lock_guard lock(assetPathLock);
    return externalAssetPath;
}

std::string CCJniHelper::jstring2string(jstring text) {
    JNIEnv* env = nullptr;
    return text && getEnv(&env) ? engine::jni::toString(env, text) : std::string();
}

jclass CCJniHelper::getClassID(const char* className, JNIEnv* env) {
    if (!env && !getEnv(&env))
        return nullptr;
    jclass found = engine::jni::find(env, {.className = className}).owner;
    if (!found)
        KT_LOG(Debug, "Failed to find class of %s", className);
    return found;
}

bool CCJniHelper::getMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                const char* signature) {
    return findMethod(info, Kind::Instance, nullptr, className, method, signature);
}

bool CCJniHelper::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                      const char* signature) {
    return findMethod(info, Kind::Static, nullptr, className, method, signature);
}

bool CCJniHelper::findMethod(JniMethodInfo_& info, Kind kind, jclass knownClass, const char* className,
                             const char* method, const char* signature) {
    JNIEnv* env = nullptr;
    if (!getEnv(&env))
        return false;
    const bool isStatic = kind == Kind::Static;
    const auto found =
        engine::jni::find(env, {.className = className, .knownClass = knownClass}, method, signature, isStatic);
    if (!found.owner) {
        KT_LOG(Debug, "Failed to find class of %s", className);
        return false;
    }
    if (!found.method) {
        env->DeleteLocalRef(found.owner);
        KT_LOG(Debug, "Failed to find %smethod id of %s", isStatic ? "static " : "", method);
        return false;
    }
    info = {env, found.owner, found.method};
    return true;
}

} // namespace KTFramework
