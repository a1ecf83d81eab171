/*
 * Runs blocking HTTP transfers with libcurl for the request object that holds their input and
 * results. doPost and DownloadData each build a short-lived Transfer, add their own options to it
 * and let perform set the common ones. perform writes the curl result and HTTP status back into
 * the request, where succeeded reads both.
 */
#include "Services/Server/HttpRequest.h"

#include "engine/core/Workers.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <utility>

namespace GameUtils {
namespace {

constexpr long FirstErrorStatus = 400;
constexpr long MaxRedirects = 20;
// Every chunk costs a progress report, and every report a frame.
constexpr long DownloadChunkBytes = 512L * 1024;

CURL* newHandle() {
    // curl_global_init is not thread-safe in every build, and transfers may start on several
    // workers at once, so it runs exactly once before the first handle.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_ALL); });
    return curl_easy_init();
}

std::size_t append(char* bytes, std::size_t size, std::size_t count, void* body) noexcept {
    try {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    } catch (const std::exception&) {
        // No exception may cross libcurl's C code. Returning fewer bytes than were offered makes
        // curl abort the transfer with a write error.
        return 0;
    }
}

int onProgress(void* listener, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    if (const auto& progress = *static_cast<const HttpRequest::Progress*>(listener))
        progress(static_cast<double>(total), static_cast<double>(received));
    // A nonzero result makes curl abort, which is how closing the application ends even a download
    // without a time-out.
    return engine::Workers::stopping() ? 1 : 0;
}

} // namespace

/// One easy handle, with the options that every kind of transfer shares.
class HttpRequest::Transfer final {
public:
    explicit Transfer(HttpRequest& request) : _request(request) {}

    template <class Value>
    void set(CURLoption option, Value value) {
        // Without a handle options are dropped, and perform then reports CURLE_FAILED_INIT.
        if (_handle)
            curl_easy_setopt(_handle.get(), option, value);
    }

    void addHeader(const std::string& line) {
        // curl_slist_append returns the head of the list, so only the first call changes what is
        // owned. On failure it returns null and leaves the existing list intact.
        if (curl_slist* longer = curl_slist_append(_headers.get(), line.c_str()); !_headers)
            _headers.reset(longer);
    }

    [[nodiscard]] std::string perform(const Progress& progress) {
        std::string body;
        set(CURLOPT_URL, _request._url.c_str());
        // Addresses come from the server's lists: none may make us read a local file.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROXY, "");
        set(CURLOPT_WRITEFUNCTION, &append);
        set(CURLOPT_WRITEDATA, &body);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, &onProgress);
        set(CURLOPT_XFERINFODATA, &progress);

        // Cleared first, so that a transfer that gets no answer does not keep the status of the
        // one before.
        _request._httpStatus = 0;
        _request._resultCode = _handle ? curl_easy_perform(_handle.get()) : CURLE_FAILED_INIT;
        if (_handle)
            curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &_request._httpStatus);
        return body;
    }

private:
    HttpRequest& _request;
    // Declared before the handle and so destroyed after it: curl does not copy this list and may
    // use it until then.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{newHandle(), &curl_easy_cleanup};
};

bool HttpRequest::succeeded() const {
    return _resultCode == CURLE_OK && _httpStatus < FirstErrorStatus;
}

void HttpRequest::doPost(int seconds) {
    Transfer transfer(*this);
    // The exchange empties the member, so these lines are not sent again by a later post.
    for (const auto& line : std::exchange(_headers, {}))
        transfer.addHeader(line);
    transfer.set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_postData.size()));
    // curl keeps this pointer instead of copying the bytes, so _postData must not change until
    // perform returns.
    transfer.set(CURLOPT_POSTFIELDS, _postData.c_str());
    transfer.set(CURLOPT_TIMEOUT, static_cast<long>(seconds));
    // A status of 400 or more becomes a curl error and its body is not delivered. DownloadData
    // leaves this off, so its callers must ask succeeded before using the bytes.
    transfer.set(CURLOPT_FAILONERROR, 1L);
    _response = transfer.perform({});
}

BufferStruct HttpRequest::DownloadData(const Progress& progress) {
    Transfer transfer(*this);
    transfer.set(CURLOPT_BUFFERSIZE, DownloadChunkBytes);
    return transfer.perform(progress);
}

} // namespace GameUtils
