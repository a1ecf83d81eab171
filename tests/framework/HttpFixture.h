#pragma once

#include "KTFoundation/KTHttp/CKTHttp.h"
#include "tests/framework/FrameworkLog.h"
#include "tests/support/LoopbackServer.h"

#include <Poco/DeflatingStream.h>
#include <Poco/Delegate.h>
#include <gmock/gmock.h>

namespace test {

using KTFramework::IKTHttp;
using Result = IKTHttp::EKTHttpResult;

constexpr long patienceMilliseconds = 20'000;
inline const std::string boundary = "10by845915t6211231selt8ewk5f94dsz4bfy779ads1fcp15ij3o9hy79";

inline std::string gzipped(const std::string& text) {
    std::ostringstream bytes;
    Poco::DeflatingOutputStream deflater(bytes, Poco::DeflatingStreamBuf::STREAM_GZIP);
    deflater << text;
    deflater.close();
    return bytes.str();
}

/// A result event with a delegate that keeps what it is given. Read it once the job is done.
template <class Output>
struct Results final {
    Results() { *event += Poco::delegate(this, &Results::receive); }
    void receive(const void*, Output& output) { received.push_back(output); }

    IKTHttp::ResultEvent<Output> event = std::make_shared<Poco::BasicEvent<Output>>();
    std::vector<Output> received;
};

/// A running client that tries once more after a failure, and a server for it.
class HttpFixture : public testing::Test {
protected:
    HttpFixture() {
        config.maxRetry = 1;
        http.Start();
    }

    template <class Output = IKTHttp::KTHttpOutputParam>
    static Output await(const KTFramework::JobOutput& job) {
        job.tracker->done.wait(patienceMilliseconds);
        return dynamic_cast<Output&>(*job.output);
    }

    IKTHttp::KTHttpOutputParam send(const std::string& url, const IKTHttp::Fields& fields = {}) {
        return await(http.Send(url, fields, results.event, config, proxy));
    }

    FrameworkLog log;
    LoopbackServer server;
    Results<IKTHttp::KTHttpOutputParam> results;
    IKTHttp::KTHttpReqConfig config;
    IKTHttp::KTHttpProxySetting proxy;
    KTFramework::CKTHttp http;
};

} // namespace test
