/*
 * Checks the bridge between C++ and Java by calling a Java fixture class and comparing what comes
 * back. Values cross with their types, failures become empty results plus log lines, and a
 * dialog's answer returns later through the host. Each test builds its own log capture, folder and
 * Java host.
 */
#include "engine/platform/Jni.h"

#include "tests/support/JavaHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace jni = engine::jni;

// The VM finds this function by its name, which spells package, class and method, so both sides
// have to be renamed together.
extern "C" JNIEXPORT jint JNICALL Java_com_merrowdale_testing_JniFixture_throwInCpp(JNIEnv*, jclass) {
    return jni::guard("throwInCpp", []() -> jint { throw std::runtime_error("broken"); });
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

constexpr const char* fixtureName = "com/merrowdale/testing/JniFixture";
constexpr jni::Class fixture(fixtureName);

class Jni : public testing::Test {
protected:
    test::LogCapture log;
    test::TempFolder folder;
    // Declared after the folder because it is built from the folder's path; destruction in reverse
    // order ends the host while the folder still exists.
    test::JavaHost java{folder.path()};
};

TEST_F(Jni, PassesEveryType) {
    EXPECT_EQ(fixture.call<std::string>("describe", true, -7, std::int64_t(1) << 40, 1.5F, 2.25, "é🎉", Texts{"a", "b"},
                                        std::vector{1, 2}),
              "true -7 1099511627776 1.5 2.25 2 [a, b][1, 2]");
    const auto builder = fixture.call<jni::Object>("newBuilder");
    builder.call<jni::Object>({"append", "(I)Ljava/lang/StringBuilder;"}, 4);
    EXPECT_EQ(builder.call<std::string>("toString"), "abc4");
}

TEST_F(Jni, KeepsTextsWholeAndLeaksNoLocalReferences) {
    // The explicit length keeps the embedded zero: 4 bytes for 🎉, 1 for the zero and 2 for é make
    // 7.
    const Texts many(200, std::string("🎉\0é", 7));
    for (int round = 0; round < 50; ++round)
        ASSERT_EQ(fixture.call<Texts>("echo", many), many);
    EXPECT_THAT(fixture.call<Texts>("oddTexts"), ElementsAre("", "a\uFFFD"));
}

TEST_F(Jni, FailuresAreLoggedAndGiveEmptyValues) {
    EXPECT_FALSE(jni::Class("com/merrowdale/Absent").tryCall("run"));
    EXPECT_EQ(fixture.call<std::string>("absent"), "");
    EXPECT_EQ(fixture.tryCall<int>("fail"), std::nullopt);
    // guard has stopped the C++ exception, so the call returns normally with 0 instead of nullopt.
    EXPECT_EQ(fixture.tryCall<int>("callNative"), 0);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Absent"), HasSubstr("absent()"), HasSubstr("out of order"),
                                          HasSubstr("broken")));
}

TEST_F(Jni, WithoutAVmCallsQuietlyDoNothing) {
    EXPECT_FALSE(jni::Class(fixtureName, nullptr).tryCall<int>("liveThreads"));
    EXPECT_FALSE(jni::Object().tryCall("run"));
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(Jni, AThreadIsAttachedUntilItEnds) {
    const int before = fixture.call<int>("liveThreads");
    std::thread([&] { EXPECT_EQ(fixture.call<int>("liveThreads"), before + 1); }).join();
    EXPECT_EQ(fixture.call<int>("liveThreads"), before);
}

TEST_F(Jni, ADialogsAnswerComesOnTheGlThreadAndCanBeStored) {
    fixture.call("askAndStore");
    EXPECT_THAT(java.dialog().value().choices, ElementsAre("a", "b"));
    java.answer("Yes", Texts{"b"}, "hé🎉");
    // Still "none", because the answer waits until settle. Afterwards [1] is the position of "b"
    // among the choices.
    EXPECT_EQ(fixture.call<std::string>("stored"), "none");
    java.settle();
    EXPECT_EQ(fixture.call<std::string>("stored"), "1 [1] hé🎉");
    EXPECT_FALSE(java.dialog());
}

} // namespace
