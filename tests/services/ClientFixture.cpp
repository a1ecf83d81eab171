/*
 * Sets up the client services against a loopback server and a temporary folder, and drives them
 * from the test's own thread. A test queues replies, posts a request and calls settle(), which
 * dispatches tasks until workers, dispatcher and Java are all at rest; the callbacks made by
 * note() have then filled `heard`.
 */
#include "tests/services/ClientFixture.h"

#include "Services/Bridges/AndroidUtils.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Settings.h"
#include "engine/core/Workers.h"
#include "engine/storage/FileUtils.h"

using namespace std::chrono_literals;

namespace test {

ClientFixture::ClientFixture() {
    Settings::current().gameServer = server.url();
    Settings::current().dataFolder = folder.path();
    Settings::current().resourceFolder = JavaHost::builtResources();
    engine::FileUtils::setResourceRoot(JavaHost::builtResources());
    engine::FileUtils::setWritableFolder(folder / "files");
    ScreenHooks::install(this);
    AndroidUtils::getSingleton();
    // EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(AndroidUtils::deployGameDBToData());
    EXPECT_TRUE(AndroidUtils::deployUserDBToData());
}

ClientFixture::~ClientFixture() {
    server.release();
    caller = nullptr;
    // Callbacks from note() hold this fixture, so outstanding work has to finish while it still
    // exists.
    settle();
}

void ClientFixture::waitForWorkers() {
    ASSERT_TRUE(engine::Workers::waitUntilQuiet(20s));
}

void ClientFixture::settle() {
    auto* dispatcher = ktthread::GLDispatcher::sharedGLDispatcher();
    do {
        while (dispatcher->pendingTasks() > 0)
            dispatcher->DispatchATask();
        // A worker that never rests ends the loop here after 20 seconds instead of hanging the
        // test.
        ASSERT_NO_FATAL_FAILURE(waitForWorkers());
        java.settle();
        // A worker that Java woke may have come to rest again with a new question to Java.
    } while (!engine::Workers::waitUntilQuiet(0s) || !java.waitForServiceThreads(0) ||
             !engine::Workers::waitUntilQuiet(0s) || dispatcher->pendingTasks() > 0);
}

ApiCallback ClientFixture::note(const std::string& name) {
    return [this, name](const ApiResponse& response) { heard.push_back(fmt::format("{} {}", name, response.suc)); };
}

HttpResponse ClientFixture::reply(const std::string& members) {
    Json::Value body =
        jsonObject({{"suc", 1}, {"srv_ver", 1}, {"med_ver", 0}, {"data_ver", 1}, {"item_ver", 1}, {"srv_ts", 1000}});
    const Json::Value added = JsonReader::parse(members).value();
    for (const auto& name : added.getMemberNames())
        body[name] = added[name];
    return HttpResponse::ok(body.toStyledString());
}

} // namespace test
