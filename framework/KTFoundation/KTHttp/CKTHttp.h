#pragma once

#include "KTFoundation/KTHttp/CKTHttpDispatcher.h"
#include "KTFoundation/KTHttp/ConnectionBreaker.h"
#include "KTFoundation/KTHttp/KTHttpRecords.h"

#include <atomic>

namespace Poco {
class URI;
}

namespace Poco::Net {
class HTTPClientSession;
}

namespace KTFramework {

/// The HTTP client on POCO. Every attempt opens a connection of its own. Nothing runs before `Start`.
class CKTHttp final : public IKTHttp {
public:
    /// A download is held whole in memory, so a larger file is refused rather than believed, whatever the server
    /// announces.
    static constexpr std::uint64_t maxDownloadSize = std::uint64_t{64} << 20;

    CKTHttp();
    CKTHttp(int timeout, int maxRetry);
    /// Waits for the job in progress and drops the pending ones.
    ~CKTHttp() override;

    void Start() override { _dispatcher.start(); }
    void Pause() override { _dispatcher.pause(); }
    void Resume() override { _dispatcher.resume(); }
    void Stop() override { _dispatcher.stop(); }
    void clearPendingJob() override { _dispatcher.clear(); }
    /// A stop for good that does not wait for the server: the connection in use is cut and no other is opened.
    void Abort();

    JobOutput Send(const std::string& url, const Fields& fields, SendEvent event) override;
    JobOutput Send(const std::string& url, const Fields& fields, SendEvent event, const KTHttpReqConfig& config,
                   const KTHttpProxySetting& proxy) override;
    JobOutput Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                     UploadEvent event, const std::string& partName) override;
    JobOutput Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                     UploadEvent event, const KTHttpReqConfig& config, const KTHttpProxySetting& proxy,
                     const std::string& partName) override;
    JobOutput Download(const std::string& url, const Fields& fields, DownloadEvent event) override;
    JobOutput Download(const std::string& url, const Fields& fields, DownloadEvent event, const KTHttpReqConfig& config,
                       const KTHttpProxySetting& proxy) override;
    /// Queues a send job for records that exist already.
    JobOutput ReQueueJob(std::shared_ptr<JobParamBase> input, std::shared_ptr<JobParamBase> output,
                         std::shared_ptr<JobTracker> tracker);

    [[nodiscard]] std::string URLEncode(const std::string& text) override;
    [[nodiscard]] std::string URLDecode(const std::string& text) override;
    void SetHttpRedirectLimit(int limit) override;

private:
    using Session = Poco::Net::HTTPClientSession;
    using Job = JobQueueParam<CKTHttp>;
    template <class Input, class Output>
    using Transfer = EKTHttpResult (CKTHttp::*)(JobTracker&, Input&, Output&);

    static constexpr auto logSource = "CKTHttp";
    /// Uploads and downloads report progress, and can be interrupted, after every so many bytes.
    static constexpr std::size_t stepSize = 1024;

    JobOutput queue(Job::Function function, JobParamSet params);
    template <class Output>
    [[nodiscard]] std::shared_ptr<Output> numberedOutput();

    void sendJob(JobParamSet params);
    void uploadJob(JobParamSet params);
    void downloadJob(JobParamSet params);
    template <class Input, class Output>
    void runJob(const JobParamSet& params, Transfer<Input, Output> transfer, const char* missingRecordText);

    EKTHttpResult send(JobTracker& tracker, KTHttpInputParam& input, KTHttpOutputParam& output);
    EKTHttpResult upload(JobTracker& tracker, KTHttpUploadInputParam& input, KTHttpUploadOutputParam& output);
    EKTHttpResult download(JobTracker& tracker, KTHttpDownloadInputParam& input, KTHttpDownloadOutputParam& output);
    EKTHttpResult followAndDownload(JobTracker& tracker, KTHttpDownloadInputParam& input,
                                    KTHttpDownloadOutputParam& output);

    [[nodiscard]] static EKTHttpResult copyUpload(JobTracker& tracker, std::string_view body, std::ostream& request);
    [[nodiscard]] static EKTHttpResult copyDownload(JobTracker& tracker, const Session& session, std::istream& response,
                                                    std::uint64_t& offset, KTHttpDownloadOutputParam& output);
    [[nodiscard]] static EKTHttpResult receiveText(Session& session, KTHttpOutputParam& output);
    /// How every job learns that a reply was cut. A body's stream swallows what its source throws, and takes an early
    /// close for its end, but the session notices both (`GzipSession`); what it noticed is thrown again, so that half
    /// a body never passes for a whole one and the failure gets the result of its kind.
    static void rethrowBodyFailure(const Session& session);
    [[nodiscard]] static EKTHttpResult resultOfCurrentException();

    [[nodiscard]] std::unique_ptr<Session> CreateSession(const Poco::URI& url, const KTHttpReqConfig& config,
                                                         const KTHttpProxySetting& proxy);
    static void ApplyProxySetting(Session& session, const KTHttpProxySetting& proxy);

    KTHttpReqConfig _defaults;
    std::atomic<std::uint64_t> _requestCounter = 0;
    std::atomic<int> _redirectLimit = 5;
    ConnectionBreaker _breaker;
    CKTHttpDispatcher _dispatcher; ///< Last, so that its worker has ended before anything that a job uses goes.
};

} // namespace KTFramework
