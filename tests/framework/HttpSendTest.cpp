/*
 * Sends jobs through the HTTP client and checks both ends: the request as the loopback server
 * recorded it, and the output that the job and its event receive. The server answers from queued
 * replies or a handler, and stays silent while held. The fixture allows one more try after a
 * failure, which is why several tests expect a second request or a retry count of 1. Other tests
 * act on the queue itself by pausing, stopping, clearing or aborting.
 */
#include "engine/core/Clock.h"
#include "tests/framework/HttpFixture.h"

#include <Poco/InflatingStream.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/StreamCopier.h>

namespace test {
namespace {

using HttpSend = HttpFixture;
using namespace std::chrono_literals;

std::string part(const std::string& name, const std::string& value) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

// The boundary is defined earlier in this translation unit, so it is initialised before this
// constant reads it.
const std::string closingLine = "--" + boundary + "--\r\n";

TEST_F(HttpSend, PostsTheFieldsAsAMultipartFormToThePathAlone) {
    // The caller's user agent is sent, but the content type gives way to the multipart one, even
    // though its name is in lower case.
    config.headers = {{"User-Agent", "probe"}, {"content-type", "text/plain"}};
    // The explicit length of seven keeps the zero byte and the percent sign behind it.
    const std::string binary("a&b\r\n\0%", 7);
    // Escapes in the path stay as they are and the query is left out. The fields are sorted
    // without regard to case, so apple comes before Zed, yet data and Data remain two fields.
    send(server.url("/a%20b%0D%0A.php?unsent=1"), {{"Zed", "z"}, {"data", binary}, {"Data", "D"}, {"apple", ""}});
    send(server.url());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    const std::string body =
        part("apple", "") + part("Data", "D") + part("data", binary) + part("Zed", "z") + closingLine;
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/a%20b%0D%0A.php");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].header("content-length"), std::to_string(body.size()));
    EXPECT_EQ(requests[0].header("content-type"), "multipart/form-data; boundary=\"" + boundary + '"');
    EXPECT_EQ(requests[0].header("accept-encoding"), "gzip,deflate");
    EXPECT_EQ(requests[0].header("user-agent"), "probe");
    EXPECT_EQ(requests[1].target, "/");
    EXPECT_EQ(requests[1].body, "\r\n" + closingLine);
}

TEST_F(HttpSend, AnErrorStatusIsAResultLikeAnyOther) {
    server.enqueue({500, "sorry"});
    const auto before = engine::Clock::nowMicroseconds();
    await(http.Send(server.url("/"), {}, results.event));

    ASSERT_EQ(results.received.size(), 1U);
    const auto& output = results.received.front();
    EXPECT_TRUE(output.success);
    EXPECT_EQ(output.result, Result::Done);
    EXPECT_EQ(output.httpStatus, 500);
    EXPECT_EQ(output.body, "sorry");
    EXPECT_EQ(output.requestId, 1U);
    EXPECT_GE(output.startTime, before);
    EXPECT_GE(output.endTime, output.startTime);
}

TEST_F(HttpSend, InflatesGzipAndNothingElse) {
    const std::string text(50'000, 'q');
    // A list of encodings that names gzip is inflated, while the reply marked deflate is passed on
    // untouched. The chunks of 2 and 3 bytes are joined, and the last reply, which has no length,
    // ends when the connection closes.
    server.enqueue({200, gzipped(text), {{"Content-Encoding", "br, gzip"}}});
    server.enqueue({200, "as it came", {{"Content-Encoding", "deflate"}}});
    server.enqueue(
        HttpResponse::bytes("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nin\r\n3\r\n it\r\n0\r\n\r\n"));
    server.enqueue(HttpResponse::bytes("HTTP/1.0 200 OK\r\n\r\nuntil the close"));

    EXPECT_EQ(send(server.url("/")).body, text);
    EXPECT_EQ(send(server.url("/")).body, "as it came");
    EXPECT_EQ(send(server.url("/")).body, "in it");
    EXPECT_EQ(send(server.url("/")).body, "until the close");
}

TEST_F(HttpSend, CompressesTheRequestWhenAsked) {
    config.gzipRequest = true;
    config.acceptGzip = false;
    EXPECT_TRUE(send(server.url("/"), {{"a", "b"}}).success);

    const HttpRequest request = server.requests().at(0);
    std::istringstream compressed(request.body);
    Poco::InflatingInputStream inflater(compressed, Poco::InflatingStreamBuf::STREAM_GZIP);
    std::string body;
    Poco::StreamCopier::copyToString(inflater, body);
    EXPECT_EQ(body, part("a", "b") + closingLine);
    EXPECT_EQ(request.header("content-encoding"), "gzip");
    EXPECT_EQ(request.header("accept-encoding"), "");
}

TEST_F(HttpSend, ATimeOutIsRetriedAndThenAnnouncedOnce) {
    config.timeout = 1;
    // The server takes requests but does not answer. The first try and one retry make two
    // requests, the event fires once, and endTime stays 0.
    server.hold();
    const auto output = send(server.url("/"));

    EXPECT_EQ(output.result, Result::MaxRetryReached);
    EXPECT_FALSE(output.success);
    EXPECT_EQ(output.retryCount, 1);
    EXPECT_EQ(output.endTime, 0);
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(results.received.size(), 1U);
    EXPECT_TRUE(log.captured.contains("END. exception = Time Out"));
}

TEST_F(HttpSend, BadRepliesEndInTheirResultCodesWithoutABody) {
    const std::string head = "HTTP/1.1 200 OK\r\n";
    // Replies that break off or are not HTTP are tried again. Broken gzip and an unreadable length
    // are final at once, each with its own code. The chunk size 64 is hexadecimal, so 100 bytes
    // are announced and 9 arrive.
    const struct {
        std::string reply;
        Result result;
        int retries;
    } cases[] = {
        {"", Result::MaxRetryReached, 1},
        {"this is not HTTP at all\r\n\r\n", Result::MaxRetryReached, 1},
        {head + "Content-Length: 100\r\n\r\ncut short", Result::MaxRetryReached, 1},
        {head + "Transfer-Encoding: chunked\r\n\r\n64\r\ncut short", Result::MaxRetryReached, 1},
        {head + "Content-Encoding: gzip\r\nContent-Length: 8\r\n\r\nnot gzip", Result::BadResponse, 0},
        {head + "Content-Length: many\r\n\r\n", Result::OtherError, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply);
        // A handler rather than one queued reply, because a retry has to meet the same bytes.
        server.setHandler([&each](const HttpRequest&) { return HttpResponse::bytes(each.reply); });
        const auto output = send(server.url("/"));
        EXPECT_EQ(output.result, each.result);
        EXPECT_EQ(output.retryCount, each.retries);
        EXPECT_FALSE(output.success);
        EXPECT_EQ(output.body, "");
    }
    EXPECT_EQ(send(LoopbackServer::deadUrl("/")).result, Result::MaxRetryReached);
    EXPECT_EQ(send("http://host:port/").result, Result::OtherError);
}

TEST_F(HttpSend, ARetryGoesBehindTheJobsThatWait) {
    server.enqueue(HttpResponse::dropped());
    // While paused, the client collects both jobs before it starts either. The dropped reply then
    // hits the first one, which goes back to the end of the queue.
    http.Pause();
    const auto first = http.Send(server.url("/first"), {}, nullptr);
    http.Send(server.url("/second"), {}, nullptr);
    http.Resume();

    // Waiting for this job is enough, as its second try comes last.
    EXPECT_TRUE(await(first).success);
    using testing::Field;
    EXPECT_THAT(server.requests(),
                testing::ElementsAre(Field(&HttpRequest::target, "/first"), Field(&HttpRequest::target, "/second"),
                                     Field(&HttpRequest::target, "/first")));
    EXPECT_TRUE(log.captured.contains("no delegateEvent is set"));
}

TEST_F(HttpSend, JobsThatAreClearedInterruptedOrIncompleteSendNothing) {
    http.Stop();
    const auto cleared = http.Send(server.url("/"), {}, results.event);
    // Removes the first job alone, as the other two are added later. Its waiter is still released,
    // with NotRun.
    http.clearPendingJob();
    const auto interrupted = http.Send(server.url("/"), {}, results.event);
    // Set while the client is stopped, so the job is found interrupted before it can send.
    interrupted.tracker->jobState.state = KTFramework::JobState::interrupt;
    const auto incomplete = http.ReQueueJob(nullptr, std::make_shared<IKTHttp::KTHttpOutputParam>(),
                                            std::make_shared<KTFramework::JobTracker>());
    http.Start();

    EXPECT_EQ(await(cleared).result, Result::NotRun);
    EXPECT_EQ(await(interrupted).result, Result::Interrupted);
    EXPECT_EQ(await(incomplete).result, Result::InvalidInput);
    EXPECT_EQ(results.received.size(), 1U);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(HttpSend, ADelegateThatThrowsDoesNotEndTheWorker) {
    *results.event +=
        Poco::delegate(+[](const void*, IKTHttp::KTHttpOutputParam&) { throw Poco::LogicException("oops"); });
    EXPECT_TRUE(send(server.url("/")).success);
    // Succeeds only if the worker outlived the exception of the first send.
    EXPECT_TRUE(send(server.url("/")).success);
    EXPECT_TRUE(log.captured.contains("Call Back Error: Logic exception: oops"));
}

TEST_F(HttpSend, GoesThroughTheProxyWithoutLoggingItsPassword) {
    server.enqueue(HttpResponse::ok("proxied"));
    // Names under invalid do not resolve, so the reply has to come through the proxy. A proxy gets
    // the full address as its target, and the name and password in Base64, as HTTP's basic scheme
    // has it.
    proxy = {IKTHttp::KTHttpProxySetting::HttpProxy, "ann", "s3cret", "127.0.0.1", server.port()};
    EXPECT_EQ(send("http://far.invalid:81/x").body, "proxied");

    const HttpRequest request = server.requests().at(0);
    EXPECT_EQ(request.target, "http://far.invalid:81/x");
    EXPECT_EQ(request.header("proxy-authorization"), "Basic YW5uOnMzY3JldA==");
    EXPECT_TRUE(log.captured.contains("ann"));
    EXPECT_FALSE(log.captured.contains("s3cret"));

    // With type 2 the proxy is bypassed, and the target is the bare path again.
    proxy.type = static_cast<IKTHttp::KTHttpProxySetting::Type>(2);
    send(server.url("/direct"));
    EXPECT_EQ(server.requests().back().target, "/direct");
}

TEST_F(HttpSend, AbortCutsAConnectThatHangs) {
    // With its backlog full, a listener leaves further attempts to connect unanswered.
    Poco::Net::ServerSocket listener(Poco::Net::SocketAddress("127.0.0.1", 0), 0);
    // The listener does not accept this connection, which has to stay open to keep the backlog
    // full.
    const Poco::Net::StreamSocket filler(listener.address());
    const auto job = http.Send("http://" + listener.address().toString() + "/", {}, nullptr);
    // Makes sure that the job is still hanging when the abort comes.
    ASSERT_FALSE(job.tracker->done.tryWait(200));

    const auto start = std::chrono::steady_clock::now();
    http.Abort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(await(job).success);
}

TEST_F(HttpSend, EncodesEverythingButUnreservedCharacters) {
    const std::string unreserved = "-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
    // The expected code is formatted from the integer, because a char above 127 may be negative:
    // 32 gives %20 and 255 gives %FF. Byte 0 is covered too, as the text has a fixed length of
    // one.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const std::string expected = unreserved.find(text) != std::string::npos ? text : fmt::format("%{:02X}", byte);
        EXPECT_EQ(http.URLEncode(text), expected);
        EXPECT_EQ(http.URLDecode(expected), text);
    }
}

} // namespace
} // namespace test
