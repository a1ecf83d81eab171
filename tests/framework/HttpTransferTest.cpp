#include "tests/framework/HttpFixture.h"

namespace test {
namespace {

using Downloaded = IKTHttp::KTHttpDownloadOutputParam;
using Uploaded = IKTHttp::KTHttpUploadOutputParam;

std::string sampleFile(std::size_t size) {
    std::string bytes;
    for (int number = 0; bytes.size() < size; ++number)
        bytes += std::to_string(number) + '\0';
    return bytes.substr(0, size);
}

IKTHttp::Bytes bytesOf(const std::string& text) {
    return std::make_shared<std::vector<char>>(text.begin(), text.end());
}

std::string textOf(const Downloaded& output) {
    return output.data ? std::string(output.data->begin(), output.data->end()) : "(no buffer)";
}

class HttpTransfer : public HttpFixture {
protected:
    Downloaded download(const std::string& path = "/file") {
        job = http.Download(server.url(path), {{"id", "7"}}, downloads.event, config, proxy);
        return await<Downloaded>(job);
    }

    HttpResponse cutAfter(std::size_t bytes) const {
        return HttpResponse::bytes("HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n" + file.substr(0, bytes));
    }

    static HttpResponse partial(const std::string& range, const std::string& body) {
        return {206, body, {{"Content-Range", range}}};
    }

    const std::string file = sampleFile(10'000);
    Results<Downloaded> downloads;
    KTFramework::JobOutput job;
};

TEST_F(HttpTransfer, UploadsOneFilePart) {
    const auto bodyOf = [](const std::string& disposition, const std::string& content) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition +
               "\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n--" + boundary + "--\r\n";
    };
    Results<Uploaded> uploads;
    server.enqueue({201, "stored"});
    job = http.Upload(server.url("/up"), bytesOf(file), 5000, "a.bin", uploads.event, "doc");
    await(job);
    await(http.Upload(server.url("/up"), nullptr, 0, "", nullptr, "empty"));

    EXPECT_EQ(job.tracker->progress, 100);
    ASSERT_EQ(uploads.received.size(), 1U);
    EXPECT_EQ(uploads.received[0].httpStatus, 201);
    EXPECT_EQ(uploads.received[0].body, "stored");
    EXPECT_EQ(server.requests().at(0).body, bodyOf(R"(name="doc"; filename="a.bin")", file.substr(0, 5000)));
    EXPECT_EQ(server.requests().at(1).body, bodyOf(R"(name="empty")", ""));
    EXPECT_EQ(await(http.Upload(server.url("/up"), bytesOf("abc"), 4, "", nullptr, "p")).result, Result::InvalidInput);
}

TEST_F(HttpTransfer, ADownloadResumesWhereItWasCut) {
    server.enqueue(cutAfter(3000));
    server.enqueue(partial("Bytes 3000-9999/10000", file.substr(3000)));
    const Downloaded output = download();

    EXPECT_EQ(output.result, Result::Done);
    EXPECT_EQ(textOf(output), file);
    EXPECT_EQ(output.contentLength, 7000U);
    EXPECT_EQ(output.totalSize, 10'000U);
    EXPECT_EQ(job.tracker->progress, 100);
    EXPECT_EQ(downloads.received.size(), 1U);
    EXPECT_EQ(server.requests().at(0).header("range"), "");
    EXPECT_EQ(server.requests().at(1).header("range"), "bytes=3000-");
}

TEST_F(HttpTransfer, WhatFollowsACutMustFitTheBuffer) {
    const std::string other(10'000, 'o');
    const struct {
        const char* what;
        HttpResponse second;
        Result result;
        std::string content;
    } cases[] = {
        {"range ignored", HttpResponse::ok(other), Result::Done, other},
        {"now shorter", HttpResponse::ok("short"), Result::Done, "short"},
        {"now longer", HttpResponse::ok(other + "!"), Result::InvalidInput, ""},
        {"wrong start", partial("bytes 2000-8999/10000", file.substr(2000, 7000)), Result::BadResponse, ""},
        {"wrong total", partial("bytes 3000-9999/20000", file.substr(3000)), Result::BadResponse, ""},
        {"no range", partial("bytes */10000", file.substr(3000)), Result::BadResponse, ""},
        {"not the whole rest", partial("bytes 3000-3999/10000", file.substr(3000, 1000)), Result::MaxRetryReached, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        server.enqueue(cutAfter(3000));
        server.enqueue(each.second);
        const Downloaded output = download();
        EXPECT_EQ(output.result, each.result);
        EXPECT_EQ(output.success ? textOf(output) : "", each.content);
    }
}

TEST_F(HttpTransfer, ADownloadWithBadHeadersFailsWithoutARetry) {
    constexpr auto tooLarge = KTFramework::CKTHttp::maxDownloadSize + 1;
    for (const std::string& head : std::vector<std::string>{
             "200 OK\r\nTransfer-Encoding: chunked", "200 OK\r\nContent-Length: many", "200 OK\r\nContent-Length: -5",
             "206 Partial\r\nContent-Length: 1", "302 Found", "302 Found\r\nLocation: http://host:port/",
             fmt::format("200 OK\r\nContent-Length: {}", tooLarge),
             fmt::format("206 Partial\r\nContent-Length: 1\r\nContent-Range: bytes 0-0/{}", std::uint64_t{1} << 62)}) {
        SCOPED_TRACE(head);
        server.enqueue(HttpResponse::bytes(fmt::format("HTTP/1.1 {}\r\n\r\n", head)));
        const Downloaded output = download();
        EXPECT_EQ(output.result, Result::BadResponse);
        EXPECT_EQ(output.retryCount, 0);
        EXPECT_EQ(output.data, nullptr);
    }
    server.enqueue({200, gzipped(file), {{"Content-Encoding", "gzip"}}});
    EXPECT_EQ(download().result, Result::InvalidInput) << "more bytes than were announced";
}

TEST_F(HttpTransfer, FollowsRedirectsUpToTheLimit) {
    server.setHandler([this](const HttpRequest& request) {
        const int left = std::stoi(request.target.substr(1));
        const std::string next = "/" + std::to_string(left - 1);
        return left == 0 ? HttpResponse::ok("")
                         : HttpResponse{302, "", {{"Location", left % 2 ? server.url(next) : next}}};
    });
    EXPECT_EQ(textOf(download("/5")), "");
    EXPECT_EQ(job.tracker->progress, 100);
    EXPECT_EQ(server.requests().size(), 6U);
    EXPECT_EQ(server.requests().back().body, server.requests().front().body);
    EXPECT_EQ(download("/6").result, Result::BadResponse);

    http.SetHttpRedirectLimit(-3);
    EXPECT_EQ(download("/1").result, Result::BadResponse);
    server.enqueue({308, "moved", {{"Location", "/0"}}});
    EXPECT_EQ(textOf(download()), "moved");
}

} // namespace
} // namespace test
