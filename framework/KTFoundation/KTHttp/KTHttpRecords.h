#pragma once

#include "KTFoundation/KTHttp/IKTHttp.h"

namespace KTFramework {

/// How a request is made.
struct IKTHttp::KTHttpReqConfig final {
    static constexpr int defaultTimeout = 60;
    static constexpr int defaultMaxRetry = 5;

    int timeout = defaultTimeout;   ///< Seconds, for each of connect, send and receive.
    int maxRetry = defaultMaxRetry; ///< Further attempts after a time-out or a broken connection.
    bool https = false;             ///< Decides alone: the URL's scheme is not consulted.
    std::string method = "POST";
    Fields headers;
    bool gzipRequest = false;
    bool acceptGzip = true;
};

/// The proxy that a request goes through.
struct IKTHttp::KTHttpProxySetting final {
    enum Type : int { NoProxy = 0, HttpProxy = 1 };

    Type type = NoProxy;
    std::string userName;
    std::string password;
    std::string host;
    int port = 0; ///< 0 for the standard port.
};

/// The input of a send job.
struct IKTHttp::KTHttpInputParam : JobParamBase {
    std::string url;
    Fields fields;
    SendEvent event; ///< May be empty.
    KTHttpReqConfig config;
    KTHttpProxySetting proxy;
    EKTHttpJobType jobType = EKTHttpJobType::Send;
};

/// The input of an upload job.
struct IKTHttp::KTHttpUploadInputParam final : KTHttpInputParam {
    KTHttpUploadInputParam() { jobType = EKTHttpJobType::Upload; }

    Bytes data;
    std::uint64_t dataLength = 0;
    std::string fileName;
    std::string partName;
    UploadEvent uploadEvent;
};

/// The input of a download job.
struct IKTHttp::KTHttpDownloadInputParam final : KTHttpInputParam {
    KTHttpDownloadInputParam() { jobType = EKTHttpJobType::Download; }

    DownloadEvent downloadEvent;
    std::uint64_t resumeOffset = 0; ///< The bytes received so far, and so where the next attempt goes on.
};

/// The result of a send job.
struct IKTHttp::KTHttpOutputParam : JobParamBase {
    bool success = false;
    EKTHttpResult result = EKTHttpResult::NotRun;
    int httpStatus = 0;
    std::string body;
    std::uint16_t retryCount = 0;
    EKTHttpJobType jobType = EKTHttpJobType::Send;
    std::uint64_t requestId = 0;
    std::int64_t startTime = 0; ///< Of the latest attempt, in Unix microseconds.
    std::int64_t endTime = 0;   ///< 0 unless it succeeded.
};

/// The result of an upload job.
struct IKTHttp::KTHttpUploadOutputParam final : KTHttpOutputParam {
    KTHttpUploadOutputParam() { jobType = EKTHttpJobType::Upload; }
};

/// The result of a download job.
struct IKTHttp::KTHttpDownloadOutputParam final : KTHttpOutputParam {
    KTHttpDownloadOutputParam() { jobType = EKTHttpJobType::Download; }

    Bytes data;
    std::uint64_t contentLength = 0; ///< Of the latest response.
    std::uint64_t totalSize = 0;     ///< Of the whole file.
};

} // namespace KTFramework
