#include "KTFoundation/KTHttp/CKTHttp.h"

#include "Generic/src/KTLoggerUtil.h"

#include <Poco/Net/NetSSL.h>
#include <Poco/URI.h>

#include <algorithm>
#include <csignal>

namespace KTFramework {
namespace {

constexpr auto reservedCharacters = " !\"#$%&'()*+,/:;<=>?@[\\]^`{|}";

/// A handler that is in place stays: the Java VM has one that ignores the signal, and objects to losing it.
void ignoreBrokenPipes() {
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGPIPE, SIG_IGN);
}

template <class Input>
std::shared_ptr<Input> makeInput(const std::string& url, const IKTHttp::Fields& fields,
                                 const IKTHttp::KTHttpReqConfig& config, const IKTHttp::KTHttpProxySetting& proxy) {
    auto input = std::make_shared<Input>();
    input->url = url;
    input->fields = fields;
    input->config = config;
    input->proxy = proxy;
    return input;
}

} // namespace

CKTHttp::CKTHttp() : CKTHttp(KTHttpReqConfig::defaultTimeout, KTHttpReqConfig::defaultMaxRetry) {}

CKTHttp::CKTHttp(int timeout, int maxRetry) {
    KT_LOG(Debug, "CKTHttp::CKTHttp; Constructor");
    _defaults.timeout = timeout;
    _defaults.maxRetry = maxRetry;
    ignoreBrokenPipes();
    Poco::Net::initializeSSL();
}

CKTHttp::~CKTHttp() {
    KT_LOG(Debug, "CKTHttp::CKTHttp; Destructor");
}

void CKTHttp::Abort() {
    _breaker.trip();
    _dispatcher.stop();
    _dispatcher.clear();
}

template <class Output>
std::shared_ptr<Output> CKTHttp::numberedOutput() {
    auto output = std::make_shared<Output>();
    output->requestId = ++_requestCounter;
    return output;
}

JobOutput CKTHttp::queue(Job::Function function, JobParamSet params) {
    JobOutput handle{params.tracker, params.output};
    _dispatcher.addJob(std::make_shared<Job>(Job{this, function, std::move(params)}));
    return handle;
}

JobOutput CKTHttp::Send(const std::string& url, const Fields& fields, SendEvent event) {
    KT_LOG(Debug, "Add to queue : sUrl=%s", url.c_str());
    return Send(url, fields, std::move(event), _defaults, {});
}

JobOutput CKTHttp::Send(const std::string& url, const Fields& fields, SendEvent event, const KTHttpReqConfig& config,
                        const KTHttpProxySetting& proxy) {
    const auto input = makeInput<KTHttpInputParam>(url, fields, config, proxy);
    input->event = std::move(event);
    KT_LOG(Debug, "sUrl=%s - %s Method - Add to queue", url.c_str(), config.method.c_str());
    return queue(&CKTHttp::sendJob, {std::make_shared<JobTracker>(), numberedOutput<KTHttpOutputParam>(), input});
}

JobOutput CKTHttp::Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                          UploadEvent event, const std::string& partName) {
    return Upload(url, std::move(data), length, fileName, std::move(event), _defaults, {}, partName);
}

JobOutput CKTHttp::Upload(const std::string& url, Bytes data, std::uint64_t length, const std::string& fileName,
                          UploadEvent event, const KTHttpReqConfig& config, const KTHttpProxySetting& proxy,
                          const std::string& partName) {
    const auto input = makeInput<KTHttpUploadInputParam>(url, {}, config, proxy);
    input->data = std::move(data);
    input->dataLength = length;
    input->fileName = fileName;
    input->partName = partName;
    input->uploadEvent = std::move(event);
    KT_LOG(Debug, "Add Job to Queue");
    return queue(&CKTHttp::uploadJob,
                 {std::make_shared<JobTracker>(), numberedOutput<KTHttpUploadOutputParam>(), input});
}

JobOutput CKTHttp::Download(const std::string& url, const Fields& fields, DownloadEvent event) {
    return Download(url, fields, std::move(event), _defaults, {});
}

JobOutput CKTHttp::Download(const std::string& url, const Fields& fields, DownloadEvent event,
                            const KTHttpReqConfig& config, const KTHttpProxySetting& proxy) {
    const auto input = makeInput<KTHttpDownloadInputParam>(url, fields, config, proxy);
    input->downloadEvent = std::move(event);
    const auto output = numberedOutput<KTHttpDownloadOutputParam>();
    KT_LOG(Debug, "Add Job to Queue, ID = %d", static_cast<int>(output->requestId));
    return queue(&CKTHttp::downloadJob, {std::make_shared<JobTracker>(), output, input});
}

JobOutput CKTHttp::ReQueueJob(std::shared_ptr<JobParamBase> input, std::shared_ptr<JobParamBase> output,
                              std::shared_ptr<JobTracker> tracker) {
    return queue(&CKTHttp::sendJob, {std::move(tracker), std::move(output), std::move(input)});
}

std::string CKTHttp::URLEncode(const std::string& text) {
    std::string encoded;
    Poco::URI::encode(text, reservedCharacters, encoded);
    return encoded;
}

std::string CKTHttp::URLDecode(const std::string& text) {
    std::string decoded;
    Poco::URI::decode(text, decoded);
    return decoded;
}

void CKTHttp::SetHttpRedirectLimit(int limit) {
    KT_LOG(Debug, "Setting Redirect Limit[%i]", limit);
    _redirectLimit = std::max(limit, 0);
}

} // namespace KTFramework
