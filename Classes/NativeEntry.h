/*
 * Declares the C entry points through which the Java Renderer class drives the engine: settings
 * and start-up, surface size, frames, touches, text and keys, and the pause, resume and shutdown
 * events.
 */
#pragma once

#include <jni.h>

// Pastes the name onto the prefix that JNI derives from package and class, so Init becomes
// Java_com_merrowdale_host_Renderer_nativeInit. Renaming the Java package, class or method without
// changing this breaks the lookup at run time, not at build time.
#define RENDERER_NATIVE(name) Java_com_merrowdale_host_Renderer_native##name

// The natives of com.merrowdale.host.Renderer, which describes them. The test rig calls them too.
extern "C" {
JNIEXPORT jboolean RENDERER_NATIVE(SetSetting)(JNIEnv* env, jclass, jstring name, jstring value);
JNIEXPORT void RENDERER_NATIVE(StartFramework)(JNIEnv*, jclass);
JNIEXPORT void RENDERER_NATIVE(Init)(JNIEnv*, jclass, jint width, jint height);
JNIEXPORT void RENDERER_NATIVE(Resize)(JNIEnv*, jclass, jint width, jint height);
JNIEXPORT jboolean RENDERER_NATIVE(Render)(JNIEnv*, jclass);
JNIEXPORT void RENDERER_NATIVE(TouchBegan)(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void RENDERER_NATIVE(TouchMoved)(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void RENDERER_NATIVE(TouchEnded)(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void RENDERER_NATIVE(TouchCancelled)(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void RENDERER_NATIVE(InsertText)(JNIEnv* env, jclass, jstring text);
JNIEXPORT void RENDERER_NATIVE(PressKey)(JNIEnv*, jclass, jint key);
JNIEXPORT void RENDERER_NATIVE(OnPause)(JNIEnv*, jclass);
JNIEXPORT void RENDERER_NATIVE(OnResume)(JNIEnv*, jclass);
JNIEXPORT void RENDERER_NATIVE(ShutDown)(JNIEnv*, jclass);
}
