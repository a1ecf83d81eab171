/*
 * Finds Java classes on a thread that can see them and keeps global references under their names,
 * so that other threads can resolve methods later. Install hands over the VM and then caches the
 * device class. AddJClass fills the class cache and, if asked, the object cache by way of the
 * class's static getter. The method lookups read the class cache and leave the rest to
 * CCJniHelper::findMethod. Both caches do their own locking.
 */
#include "src/KTJniHelper.h"

#include "Generic/src/KTLoggerUtil.h"
#include "engine/platform/Jni.h"
#include "src/CKTDeviceUtilsCpp2java.h"

#include <Poco/Thread.h>

#include <map>
#include <mutex>

namespace KTFramework {
namespace {

constexpr auto logSource = "KTJniHelper";
constexpr auto objectGetter = "getCpp2JavaObject";

/// Global references by class name. They are never released: threads keep using them, and at exit the VM is gone.
class ReferenceCache final {
public:
    void add(JNIEnv* env, const char* name, jobject object) {
        const std::lock_guard lock(_mutex);
        // The first non-null reference for a name stays, so what find has handed out remains
        // valid. An entry that is still null is tried again by the next call.
        if (jobject& reference = _references[name]; !reference)
            reference = env->NewGlobalRef(object);
    }

    jobject find(const char* name) {
        const std::lock_guard lock(_mutex);
        const auto found = _references.find(name);
        return found == _references.end() ? nullptr : found->second;
    }

private:
    std::mutex _mutex;
    // The transparent comparison lets find search by a C string without building a std::string.
    std::map<std::string, jobject, std::less<>> _references;
};

ReferenceCache classes;
ReferenceCache objects;

// The class must be in the class cache already, because the getter is looked up through
// getStaticMethodInfo. If the getter is not found, no object is cached and the class entry stays.
void AddJobObject(JNIEnv* env, const char* className) {
    KT_LOG(Debug, "KTJniHelper::AddJobObject, start");
    KT_LOG(Debug, "KTJniHelper::run_ui m_jnienv=%p", static_cast<void*>(env));
    if (JniMethodInfo_ getter;
        KTJniHelper::getStaticMethodInfo(getter, className, objectGetter, "()Ljava/lang/Object;")) {
        KT_LOG(Debug, "Find classID %p, methodID %p", static_cast<void*>(getter.classID),
               static_cast<void*>(getter.methodID));
        const engine::jni::Resolved getterClass(
            {CCJniHelper::getJavaVM(), className, nullptr, getter.classID, getter.methodID});
        // The returned Object lives until the end of this statement, which is long enough for the
        // cache to take a global reference of its own.
        objects.add(env, className, getterClass.call<engine::jni::Object>(objectGetter).get());
        env->DeleteLocalRef(getter.classID);
    } else {
        KT_LOG(Debug, "%s.s not found", className);
    }
    KT_LOG(Debug, "KTJniHelper::AddJobObject, end");
}

} // namespace

void KTJniHelper::Install(JavaVM* vm) {
    CCJniHelper::setJavaVM(vm);
    // This comes after setJavaVM because AddJClass needs an environment. No bridge object is asked
    // for, as the device methods are static.
    AddJClass(CKTDeviceUtilsCpp2java::javaClass, false);
}

void KTJniHelper::AddJClass(const char* className, bool withObject) {
    KT_LOG(Debug, "KTJniHelper::AddJClass, Add Method for non UI Thread");
    JNIEnv* env = nullptr;
    if (!CCJniHelper::getEnv(&env)) {
        KT_LOG(Debug, "Fail to get Env");
        return;
    }
    jclass found = CCJniHelper::getClassID(className, env);
    if (!found)
        return;
    classes.add(env, className, found);
    // The cache has its own global reference by now. On a native thread that does not return to
    // Java, the local one would stay taken until the thread detaches.
    env->DeleteLocalRef(found);
    KT_LOG(Debug, "KTJniHelper::AddJClass, Find class=%s Success", className);
    if (withObject)
        AddJobObject(env, className);
}

jclass KTJniHelper::GetJClass(const char* className) {
    return static_cast<jclass>(classes.find(className));
}

jobject KTJniHelper::GetJClassObj(const char* className) {
    return objects.find(className);
}

bool KTJniHelper::getMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                const char* signature) {
    jclass cached = GetJClass(className);
    if (!cached)
        KT_LOG(Debug, "KTJniHelper::getMethodInfo; Fail to find on load class; className=%s", className);
    // A cache miss is logged but does not end the lookup: findMethod gets the null class together
    // with the name, and its answer is the result.
    return CCJniHelper::findMethod(info, CCJniHelper::Kind::Instance, cached, className, method, signature);
}

bool KTJniHelper::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                      const char* signature) {
    jclass cached = GetJClass(className);
    if (!cached)
        KT_LOG(Debug, "KTJniHelper::getStaticMethodInfo; Fail to find on load class; className=%s", className);
    return CCJniHelper::findMethod(info, CCJniHelper::Kind::Static, cached, className, method, signature);
}

int KTJniHelper::DetachJVMThread() {
    Poco::Thread* worker = Poco::Thread::current();
    KT_LOG(Debug, "DetachCurrentThread");
    KT_LOG(Debug, "current thread=%p", static_cast<void*>(worker));
    // Poco gives null for a thread that it did not start, such as one that Java owns. Such a
    // thread must stay attached, since Java frames may still be running on it.
    if (!worker)
        return -1;
    const int answer = engine::jni::detach(CCJniHelper::getJavaVM());
    KT_LOG(Debug, "Detach Thread: %d", answer);
    return answer;
}

} // namespace KTFramework
