#pragma once

#include <jni.h>

#include <string>

namespace KTFramework {

/// What a method look-up found.
struct JniMethodInfo_ final {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

/// The framework's own Java VM, and look-ups in it. A failed look-up leaves no Java exception pending.
class CCJniHelper final {
public:
    CCJniHelper() = delete;

    static void setJavaVM(JavaVM* vm);
    [[nodiscard]] static JavaVM* getJavaVM();
    /// Attaches the calling thread when it has to.
    static bool getEnv(JNIEnv** env);

    static void setExternalAssetPath(const std::string& path);
    [[nodiscard]] static std::string getExternalAssetPath();

    [[nodiscard]] static std::string jstring2string(jstring text);

    /// The classes that these three give are local references, for the caller to delete.
    [[nodiscard]] static jclass getClassID(const char* className, JNIEnv* env = nullptr);
    static bool getMethodInfo(JniMethodInfo_& info, const char* className, const char* method, const char* signature);
    static bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* method,
                                    const char* signature);

private:
    friend class KTJniHelper;
    enum class Kind { Instance, Static };

    /// Looks in `knownClass`, or without one in the class of that name.
    static bool findMethod(JniMethodInfo_& info, Kind kind, jclass knownClass, const char* className,
                           const char* method, const char* signature);
};

} // namespace KTFramework
