/*
 * Measures what the game's own blocking post costs beside plain libcurl. Both post the same
 * request to a local server that gives one fixed answer, in turns within each iteration, and their
 * medians are compared as a ratio. The bare side only collects the reply's text, so the ratio
 * covers the game's parsing as well.
 */
#include "Services/Server/ServerAPIUtils.h"
#include "Services/Settings.h"
#include "bench/Figures.h"
#include "tests/support/LoopbackServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

/// The answer to a status poll, which is what the game asks for most.
constexpr auto Reply = R"({"suc":1,"srv_ver":1,"med_ver":1,"data_ver":1,"item_ver":1,"srv_ts":1700000000,
    "getinfo":{"sub_room_status":{"game_id":812,"status":2,"players":37,"cards":96,"bingo_left":14,
    "winners":[{"id":3,"name":"Amara Okafor","fbid":"9003"},{"id":11,"name":"BingoBob","fbid":""}]}}})";

std::size_t collect(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    // Any number other than the bytes received makes libcurl abort the transfer.
    return size * count;
}

bool barePost(const std::string& url, const std::string& body) {
    std::string answer;
    // A new handle for each post, so every bare sample includes opening a connection.
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl does not copy this body, so it has to outlive the transfer.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    const bool answered = curl_easy_perform(handle) == CURLE_OK;
    curl_easy_cleanup(handle);
    return answered;
}

void blockingPostAgainstBareCurl(benchmark::State& state) {
    const test::LoopbackServer server([](const auto&) { return test::HttpResponse::ok(Reply); });
    // The request carries no address of its own, so the setting has to be in place before the
    // first post.
    Settings::current().gameServer = server.url();
    const ApiRequest request = ApiRequest()
                                   .withToken(std::string(32, 't'))
                                   .getInfo("sub_room_status", jsonObject({{"room_id", 151000}, {"sub_room_id", 1}}));
    const std::string url = server.url("/api/qbnt_api.php");
    const std::string body = ServerAPIUtils::getPostDataString(request);

    bench::Samples ours;
    bench::Samples bare;
    bool answered = true;
    for ([[maybe_unused]] const auto iteration : state) {
        // The flag can only be cleared, so a single failed post marks the whole run as an error
        // below.
        ours.measure([&] { answered &= ServerAPIUtils::post(request).succeeded(); });
        bare.measure([&] { answered &= barePost(url, body); });
    }
    if (!answered)
        state.SkipWithError("A post failed");
    state.counters["post_ms"] = ours.medianMilliseconds();
    state.counters["bare_ms"] = bare.medianMilliseconds();
    bench::reportAtMost("Blocking post with its parse against bare libcurl",
                        ours.medianMilliseconds() / bare.medianMilliseconds(), 1.3, "times");
}
BENCHMARK(blockingPostAgainstBareCurl)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
