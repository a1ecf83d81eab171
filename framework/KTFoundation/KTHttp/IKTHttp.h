#pragma once

#include "KTFoundation/KTHttp/JobParams.h"

#include <Poco/BasicEvent.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KTFramework {

/// An asynchronous HTTP client. Every call only queues a job, from any thread; the jobs run one at a time on the
/// client's worker, which also raises their result events. The records are defined in KTHttpRecords.h.
class IKTHttp {
public:
    enum class EKTHttpJobType { Send = 0, Upload = 1, Download = 2 };

    enum class EKTHttpResult {
        NotRun = -1,
        Done = 0, ///< A response was read, whatever its status.
        TimeOut = 1,
        InvalidInput = 2,
        BadResponse = 3,
        ConnectionBroken = 4,
        MaxRetryReached = 5,
        OtherError = 6,
        Interrupted = 7,
    };

    struct KTHttpReqConfig;
    struct KTHttpProxySetting;
    struct KTHttpInputParam;
    struct KTHttpUploadInputParam;
    struct KTHttpDownloadInputParam;
    struct KTHttpOutputParam;
    struct KTHttpUploadOutputParam;
    struct KTHttpDownloadOutputParam;
    class MemoryPartSource;

    using Fields = std::map<std::string, std::string>;
    using Bytes = std::shared_ptr<std::vector<char>>;
    template <class Output>
    using ResultEvent = std::shared_ptr<Poco::BasicEvent<Output>>;
    using SendEvent = ResultEvent<KTHttpOutputParam>;
    using UploadEvent = ResultEvent<KTHttpUploadOutputParam>;
    using DownloadEvent = ResultEvent<KTHttpDownloadOutputParam>;

    virtual ~IKTHttp() = default;

    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void clearPendingJob() = 0;

    /// Posts the fields as a multipart form. The query part of a URL is never sent.
    virtual JobOutput Send(const std::string& url, const Fields& fields, SendEvent event) = 0;
    virtual JobOutput Send(const std::string& url, const Fields& fields, SendEvent event, const KTHttpReqConfig& config,
                           const KTHttpProxySetting& proxy) = 0;

    [[nodiscard]] virtual std::string URLEncode(const std::string& text) = 0;
    /// Throws `Poco::SyntaxException` on a broken escape.
    [[nodiscard]] virtual std::string URLDecode(const std::string& text) = 0;

    /// Posts the first `length` bytes as one file part. They must not change until the job has ended.
    virtual JobOutput Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                             UploadEvent event, const std::string& partName) = 0;
    virtual JobOutput Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                             UploadEvent event, const KTHttpReqConfig& config, const KTHttpProxySetting& proxy,
                             const std::string& partName) = 0;

    /// Posts the fields, follows redirects and reads the response into memory, resuming after a broken connection.
    virtual JobOutput Download(const std::string& url, const Fields& fields, DownloadEvent event) = 0;
    virtual JobOutput Download(const std::string& url, const Fields& fields, DownloadEvent event,
                               const KTHttpReqConfig& config, const KTHttpProxySetting& proxy) = 0;

    virtual void SetHttpRedirectLimit(int limit) = 0;
};

} // namespace KTFramework
