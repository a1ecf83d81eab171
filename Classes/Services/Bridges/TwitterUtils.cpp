/*
 * Hands a text to the Java class that does the tweeting.
 */
#include "Services/Bridges/TwitterUtils.h"

#include "engine/platform/Jni.h"

void TwitterC2J::Tweet(const std::string& text) {
    engine::jni::Class("com/merrowdale/TwitterCpp2Java").call("tweet", text);
}
