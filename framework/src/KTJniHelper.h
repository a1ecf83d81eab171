#pragma once

#include "src/CCJniHelper.h"

namespace KTFramework {

/// Keeps Java classes, and their bridge objects, for worker threads, which cannot find the app's classes by name.
class KTJniHelper final {
public:
    KTJniHelper() = delete;

    /// All that a host must do before the framework's first Java call; on a thread that sees the app's classes.
    static void Install(JavaVM* vm);

    /// The object is the one that the class's static `getCpp2JavaObject` gives. What is cached already stays.
    static void AddJClass(const char* className, bool withObject);
    /// Global references that the cache owns, or null.
    [[nodiscard]] static jclass GetJClass(const char* className);
    [[nodiscard]] static jobject GetJClassObj(const char* className);

    /// Like those of `CCJniHelper`, but through the cache.
    static bool getMethodInfo(JniMethodInfo_& info, const char* className, const char* method, const char* signature);
    static bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                    const char* signature);

    /// Gives the VM's answer. On a thread that is not one of the framework's workers it does nothing and gives -1.
    static int DetachJVMThread();
};

} // namespace KTFramework
