/*
 * Calls the device utilities with a hosted Java VM behind them and compares their answers with
 * fixed values or with those of a second bridge. The fixture installs the VM before each test, and
 * its destructor fails a test that logged an error. Alerts travel in a circle: a handler gets a
 * token, Java shows the dialog, and the token leads the pressed button back to the handler. Other
 * tests cover missing Java, threads and cached references.
 */
#include "Generic/src/CKTDeviceUtils.h"
#include "engine/platform/Jni.h"
#include "src/CKTDeviceUtilsCpp2java.h"
#include "src/CKTDeviceUtilsJava2Cpp.h"
#include "src/KTJniHelper.h"
#include "tests/support/JavaHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <Poco/Thread.h>
#include <gmock/gmock.h>

#include <future>

namespace KTFramework {
namespace {

using testing::ElementsAre;

struct Handler final : IKTDeviceUtilsHandler {
    // Keeps a reference to the list, so presses can still be read after the handler is gone.
    explicit Handler(std::vector<int>& pressed) : pressed(pressed) {}
    void OnAlertViewEvent(int buttonIndex) override { pressed.push_back(buttonIndex); }

    std::vector<int>& pressed;
};

class DeviceUtils : public testing::Test {
protected:
    DeviceUtils() { KTJniHelper::Install(java.vm()); }
    // Runs while the members still exist: the log is read, then the VM is taken away from the
    // helper before java is destroyed.
    ~DeviceUtils() override {
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        CCJniHelper::setJavaVM(nullptr);
    }

    test::LogCapture log;
    test::TempFolder data;
    test::TempFolder resources;
    // Declared after the two folders, because it is built from their paths.
    test::JavaHost java{data.path(), resources.path()};
    CKTDeviceUtils device;
};

// In a process of its own, because the first answers are kept for good.
TEST(DeviceUtilsDeathTest, WithoutJavaTheAnswersAreEmptyAndTheCachedOnesStaySo) {
    // The threadsafe style starts the program anew for the child, so answers cached by earlier
    // tests in this process are absent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto report = [] {
        CKTDeviceUtils device;
        // Has to come through both failed lookups unchanged. The first returns false, so the
        // second is called too.
        std::string id = "kept";
        const bool found = device.GetOpenUDID(id) || device.GetAndroidID(id);
        fmt::print(stderr, "{} {} {} {} [{}] {} {}", device.GetDeviceModel(), device.GetSystemVersionAsAnInteger(),
                   found, id, device.GetPackageName(), device.GetSHA1MacAddress(), device.GetMD5MacAddress());
        {
            // With Java present the package name is answered, but the model stays null because it
            // was cached. The inner scope removes the folder, which _Exit would leave behind.
            const test::TempFolder data;
            const test::JavaHost java(data.path());
            KTJniHelper::Install(java.vm());
            fmt::print(stderr, " then {} {}", device.GetDeviceModel(), device.GetPackageName());
        }
        std::_Exit(0);
    };
    // The digests are those of the text "null".
    EXPECT_EXIT(report(), testing::ExitedWithCode(0),
                testing::HasSubstr("null 0 false kept [] 2BE88CA4242C76E8253AC62474851065032D6833 "
                                   "37A6259CC0C1DAE299A7866489DFF0BD then null com.merrowdale.bingo"));
}

TEST_F(DeviceUtils, ShowsTheSameDeviceAsTheGamesOwnBridge) {
    constexpr engine::jni::Class utils("com/merrowdale/Utils");
    std::string openUdid;
    std::string androidId;
    ASSERT_TRUE(device.GetOpenUDID(openUdid) && device.GetAndroidID(androidId));
    EXPECT_EQ(openUdid, utils.call<std::string>("getOpenUDID_JNI"));
    EXPECT_EQ(androidId, utils.call<std::string>("getAndroidID_JNI"));
    EXPECT_EQ(device.GetMACAddress(), utils.call<std::string>("getMacAddresss_JNI"));
    EXPECT_THAT(device.GetMACID(), testing::MatchesRegex("[0-9a-fA-F]{12}"));
    EXPECT_EQ(device.GetSystemVersionAsAnInteger(), 44);

    EXPECT_EQ(device.GetUserAgent(), "");
    device.SetUserAgentAppCode("X");
    EXPECT_EQ(device.GetUserAgent(), "X/" + utils.call<std::string>("getAppVersion") + "(Google Desktop; Android 4.4)");
}

// A name or signature that the Java class lacks is logged as an error, which the fixture rejects.
TEST_F(DeviceUtils, TheJavaClassAnswersEveryOtherCall) {
    EXPECT_THAT((std::vector{device.IsSMSAvailable(), device.IsEmailAvailable(), device.IsCameraAvailable(),
                             device.IsPhoneAvailable(), device.IsJailBroken()}),
                ElementsAre(false, true, false, false, false));
    // A call that fails can answer with the text null, as the test without Java shows, so a
    // different text proves that Java replied.
    EXPECT_THAT(
        (std::vector{device.GetDeviceID(), device.GetCurrentDateAndTime(), CKTDeviceUtilsCpp2java::GetDeviceName()}),
        testing::Each(testing::Ne("null")));
    EXPECT_EQ(CKTDeviceUtilsCpp2java::GetDeviceOrientation(), 0);
    EXPECT_EQ(device.GetNetworkStatus(), 1);
    EXPECT_GT(device.GetDiskSpace(), 0);
    EXPECT_GT(device.GetCurrentBettery(), 0);
    device.Vibrate();
    device.OpenUrl("");
    // The empty address above opens nothing. The clover needs a surrogate pair in a Java string,
    // which JNI's modified UTF-8 encodes differently from standard UTF-8, so a plain conversion
    // would damage it.
    device.OpenUrl("https://example.test/🍀");
    EXPECT_THAT(java.openedAddresses(), ElementsAre("https://example.test/🍀"));
}

TEST_F(DeviceUtils, FindsDirectoriesFilesAndAssets) {
    using enum IKTDeviceUtils::eKTDeviceUtilDirType;
    constexpr auto none = IKTDeviceUtils::NoExternalDir;
    EXPECT_EQ(device.GetDirectory(CacheDir, none), data / "cache");
    EXPECT_EQ(device.GetDirectory(DocumentsDir, none), data / "files");
    // An external directory needs a type: 2 leads to external/2, while no type gives an empty
    // path.
    EXPECT_EQ(device.GetDirectory(ExternalDir, IKTDeviceUtils::eKTDeviceUtilExternalDirType{2}), data / "external/2");
    EXPECT_EQ(device.GetDirectory(ExternalDir, none), "");

    const std::string file = resources.write("images/a.png", "a");
    resources.write("top.png", "t");
    EXPECT_TRUE(device.IsFileExisted(file));
    EXPECT_FALSE(device.IsFileExisted(std::string(5000, 'x')));
    EXPECT_TRUE(device.IsAssetExisted("images/a.png"));
    EXPECT_TRUE(device.IsAssetExisted("top.png"));
    for (const std::string& path : std::vector<std::string>{"", "images/", "a.png", data.write("outside", "o")})
        EXPECT_FALSE(device.IsAssetExisted(path)) << path;
}

TEST_F(DeviceUtils, AnAlertIsAnsweredOnceAndNeverToADestroyedHandler) {
    std::vector<int> pressed;
    Handler handler(pressed);
    // The empty label makes no button but keeps its place, so No is 0 and Yes is 2.
    device.CreateAlertView("Title", "Sure?", "No", "", "Yes", &handler);
    ASSERT_TRUE(java.dialog());
    EXPECT_EQ(java.dialog()->message, "Sure?");
    EXPECT_THAT(java.dialog()->buttons, ElementsAre("No", "Yes"));
    java.answer("Yes");
    // The handler is destroyed at the end of this statement, before the answer. With three empty
    // labels the dialog offers OK.
    device.CreateAlertView("Title", "Gone", "", "", "", std::make_unique<Handler>(pressed).get());
    java.answer("OK");
    java.settle();

    const int token = CKTDeviceUtilsJava2Cpp::AddHandler(&handler);
    // The unknown token is ignored, the real one delivers 1, and its second use does nothing,
    // because the first answer spends it.
    for (const int each : {token + 1, token, token})
        CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(each, 1);
    EXPECT_THAT(pressed, ElementsAre(2, 1));
}

// While it hears its answer, a handler may wait for a thread that opens and closes alerts; only the removal of the
// handler itself waits for the answer to end.
TEST_F(DeviceUtils, AnAnswerHoldsUpOnlyTheRemovalOfItsOwnHandler) {
    using namespace std::chrono_literals;
    struct Waiting final : IKTDeviceUtilsHandler {
        void OnAlertViewEvent(int) override {
            std::promise<void> othersDone;
            std::promise<void> removed;
            std::future<void> othersDoneLater = othersDone.get_future();
            removedLater = removed.get_future();
            // The promises move into the thread because it sets the second one after the callback
            // has returned and its locals are gone. The thread first adds and removes another
            // handler, which must not block, and then removes this one, which must.
            other = std::thread([this, othersDone = std::move(othersDone), removed = std::move(removed)]() mutable {
                std::vector<int> pressed;
                Handler another(pressed);
                static_cast<void>(CKTDeviceUtilsJava2Cpp::AddHandler(&another));
                CKTDeviceUtilsJava2Cpp::RemoveHandler(&another);
                othersDone.set_value();
                CKTDeviceUtilsJava2Cpp::RemoveHandler(this);
                removed.set_value();
            });
            // Limited waits turn a blocked thread into a failed check. The second wait is expected
            // to run out, since the other thread's removal may finish only after this answer.
            othersWereDone = othersDoneLater.wait_for(5s) == std::future_status::ready;
            removedMeanwhile = removedLater.wait_for(100ms) == std::future_status::ready;
            CKTDeviceUtilsJava2Cpp::RemoveHandler(this); // as a handler that destroys itself does
        }

        std::thread other;
        std::future<void> removedLater;
        bool othersWereDone = false;
        bool removedMeanwhile = false;
    } handler;

    CKTDeviceUtilsJava2Cpp::OnAlertViewEvent(CKTDeviceUtilsJava2Cpp::AddHandler(&handler), 0);
    // The thread must end before handler is destroyed, because destroying a joinable std::thread
    // terminates the program.
    handler.other.join();
    EXPECT_TRUE(handler.othersWereDone);
    EXPECT_FALSE(handler.removedMeanwhile);
}

TEST_F(DeviceUtils, OnlyTheFrameworksWorkersAreDetachedAfterACall) {
    const auto attachedAfterACall = [this] {
        EXPECT_EQ(device.GetPackageName(), "com.merrowdale.bingo");
        void* env = nullptr;
        return java.vm()->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK;
    };
    EXPECT_TRUE(attachedAfterACall());
    EXPECT_EQ(KTJniHelper::DetachJVMThread(), -1);

    // The thread sanitizer cannot see how POCO shares the function, unless the worker outlasts its start.
    Poco::Event started;
    Poco::Thread worker;
    worker.startFunc([&] {
        started.wait();
        EXPECT_FALSE(attachedAfterACall());
        // Asked twice, because the second call has to attach the thread again.
        EXPECT_FALSE(attachedAfterACall());
    });
    started.set();
    worker.join();
}

TEST_F(DeviceUtils, CachedClassesAndObjectsServeOtherThreads) {
    constexpr auto bridge = "com/merrowdale/testing/SampleBridge";
    KTJniHelper::AddJClass(bridge, true);
    KTJniHelper::AddJClass("java/lang/String", true);
    KTJniHelper::AddJClass("no/Such", true);
    EXPECT_NE(KTJniHelper::GetJClass("java/lang/String"), nullptr);
    EXPECT_EQ(KTJniHelper::GetJClassObj("java/lang/String"), nullptr);
    EXPECT_EQ(KTJniHelper::GetJClass("no/Such"), nullptr);

    // A thread started in native code looks classes up through the system loader, which may not
    // know the application's own, so the bridge comes from the cache. The cached object must work
    // here too, which a local reference from another thread would not.
    std::thread([&] {
        JniMethodInfo_ info;
        // The method belongs to an object, so the static lookup fails although the name and
        // signature match.
        EXPECT_FALSE(KTJniHelper::getStaticMethodInfo(info, bridge, "greet", "()Ljava/lang/String;"));
        EXPECT_FALSE(CCJniHelper::getMethodInfo(info, "no/Such", "greet", "()V"));
        EXPECT_TRUE(CCJniHelper::getStaticMethodInfo(info, "java/lang/Math", "abs", "(I)I"));
        EXPECT_TRUE(KTJniHelper::getMethodInfo(info, "java/lang/Object", "hashCode", "()I"));
        ASSERT_TRUE(KTJniHelper::getMethodInfo(info, bridge, "greet", "()Ljava/lang/String;"));
        jobject greeting = info.env->CallObjectMethod(KTJniHelper::GetJClassObj(bridge), info.methodID);
        ASSERT_FALSE(info.env->ExceptionCheck());
        EXPECT_EQ(CCJniHelper::jstring2string(static_cast<jstring>(greeting)), "hello 🍀");
        EXPECT_EQ(CCJniHelper::jstring2string(nullptr), "");
    }).join();
}

} // namespace
} // namespace KTFramework
