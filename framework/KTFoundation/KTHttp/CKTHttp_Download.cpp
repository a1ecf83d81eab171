/*
 * Fetches a file into one memory buffer, following redirects and resuming where an earlier attempt
 * stopped. followAndDownload sends requests until a reply is no redirect, prepareBuffer then
 * checks the announced sizes and readies the buffer, and copyDownload fills it step by step. The
 * running offset is input.resumeOffset itself, passed by reference, so progress outlives a broken
 * connection and the next attempt with the same records carries on from there.
 */
#include "KTFoundation/KTHttp/CKTHttp.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTFoundation/KTHttp/FormRequest.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/NumberParser.h>
#include <Poco/RegularExpression.h>
#include <Poco/URI.h>

#include <algorithm>
#include <array>
#include <optional>

namespace KTFramework {
namespace {

using Poco::Net::HTTPResponse;
using Output = IKTHttp::KTHttpDownloadOutputParam;

constexpr auto logSource = "CKTHttp";
constexpr std::array redirectStatuses{300, 301, 302, 303, 304, 305, 307};

bool isRedirect(int status) {
    return std::ranges::find(redirectStatuses, status) != redirectStatuses.end();
}

// The sign is checked before the cast, since -1 would turn into 18446744073709551615. Text that is
// no number makes parse64 throw a SyntaxException, and download turns both failures into
// BadResponse.
std::uint64_t parseSize(const std::string& text) {
    const Poco::Int64 size = Poco::NumberParser::parse64(text);
    if (size < 0)
        throw Poco::RangeException(text);
    return static_cast<std::uint64_t>(size);
}

/// The size of the whole file, or nothing when the piece is not the one that continues the buffer.
std::optional<std::uint64_t> totalOfPartialResponse(const HTTPResponse& response, std::uint64_t offset,
                                                    const Output& output) {
    const Poco::RegularExpression pattern("bytes ([0-9]+)-([0-9]+)/([0-9]+)", Poco::RegularExpression::RE_CASELESS);
    std::vector<std::string> groups;
    // Group 0 is the whole match. For "bytes 1000-1999/5000" first is 1000 and total is 5000,
    // which is accepted if the offset is 1000 and a buffer that exists already holds 5000 bytes.
    // An unknown total, written as "*", does not match.
    if (pattern.split(response.get("Content-Range"), groups) == 0)
        return std::nullopt;
    const std::uint64_t first = parseSize(groups[1]);
    const std::uint64_t total = parseSize(groups[3]);
    if (first != offset || (output.data && output.data->size() != total))
        return std::nullopt;
    return total;
}

/// Takes the sizes from the response and makes the buffer ready for its body.
bool prepareBuffer(const HTTPResponse& response, std::uint64_t& offset, Output& output) {
    // A reply without Content-Length makes get throw a NotFoundException, so a download of
    // unannounced length ends as BadResponse.
    output.contentLength = parseSize(response.get(HTTPResponse::CONTENT_LENGTH));
    if (response.getStatus() == HTTPResponse::HTTP_PARTIAL_CONTENT) {
        KT_LOG(Debug, "PARTIAL file will be downloaded");
        const auto total = totalOfPartialResponse(response, offset, output);
        if (!total)
            return false;
        output.totalSize = *total;
    } else {
        KT_LOG(Debug, "FULL file will be downloaded");
        output.totalSize = output.contentLength;
        // A full answer can come even though a range was asked for. Its body starts at the first
        // byte, so the offset must go back to 0 or the data would land too far into the buffer.
        offset = 0;
    }
    KT_LOG(Debug, "content-length:%llu", static_cast<unsigned long long>(output.contentLength));
    // Must come before the allocation below, which trusts totalSize.
    if (output.totalSize > CKTHttp::maxDownloadSize)
        throw Poco::RangeException("larger than a download may be");

    // A new buffer is zero-filled and sized for the whole file, not just for this piece. One that
    // exists already is kept and not enlarged here; copyDownload refuses bytes that would not fit.
    if (!output.data)
        output.data = std::make_shared<std::vector<char>>(output.totalSize);
    else if (output.totalSize < output.data->size())
        output.data->resize(output.totalSize); // or the tail of an earlier, longer answer would stay
    return true;
}

// An empty file counts as complete, which also avoids dividing zero by zero. For 1024 of 4096
// bytes the result is 25.
float percentOf(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 100 : static_cast<float>(part) / static_cast<float>(whole) * 100;
}

} // namespace

// Handles just the failures that mean an unusable reply or URL; time-outs and network errors pass
// through to runJob, which gives them results that can be retried. URISyntaxException is derived
// from SyntaxException and so has to be caught first.
IKTHttp::EKTHttpResult CKTHttp::download(JobTracker& tracker, KTHttpDownloadInputParam& input, Output& output) {
    try {
        return followAndDownload(tracker, input, output);
    } catch (const Poco::NotFoundException& error) {
        KT_LOG(Error, "END. exception = Poco Not Found Exception: %s", error.displayText().c_str());
    } catch (const Poco::URISyntaxException& error) {
        KT_LOG(Error, "END. exception = Syntax Exception: %s", error.displayText().c_str());
    } catch (const Poco::SyntaxException&) {
        KT_LOG(Error, "END. exception = Syntax Exception");
    } catch (const Poco::RangeException&) {
        KT_LOG(Error, "END. exception = Range Exception (Content-Length)");
    } catch (const Poco::RegularExpressionException& error) {
        KT_LOG(Error, "END. exception = Regex Exception (Content-Length): %s", error.displayText().c_str());
    }
    return EKTHttpResult::BadResponse;
}

IKTHttp::EKTHttpResult CKTHttp::followAndDownload(JobTracker& tracker, KTHttpDownloadInputParam& input,
                                                  Output& output) {
    Poco::URI url(input.url);
    for (int redirects = 0;; ++redirects) {
        // A redirect may lead to another host, so each hop gets a session made for the current
        // url.
        const auto session = CreateSession(url, input.config, input.proxy);
        FormRequest request(url, input.config, FormRequest::bodyOfFields(input.fields));
        // An offset of 1000 gives "bytes=1000-", everything from there to the end. A request that
        // follows a redirect carries no range and asks for the whole file.
        if (redirects == 0 && input.resumeOffset != 0)
            request.head.set("Range", "bytes=" + std::to_string(input.resumeOffset) + "-");
        if (!tracker.jobState.isContinue())
            return EKTHttpResult::Interrupted;

        session->sendRequest(request.head) << request.body;
        KT_LOG(Debug, "%s send request", url.toString().c_str());
        HTTPResponse response;
        std::istream& body = session->receiveResponse(response);
        output.httpStatus = response.getStatus();

        if (!isRedirect(output.httpStatus)) {
            KT_LOG(Debug, "Download File BEGIN");
            const EKTHttpResult result = prepareBuffer(response, input.resumeOffset, output)
                                             ? copyDownload(tracker, *session, body, input.resumeOffset, output)
                                             : EKTHttpResult::BadResponse;
            if (result != EKTHttpResult::Done)
                KT_LOG(Error, "Download File END with ERROR");
            return result;
        }

        KT_LOG(Debug, "HTTP Response has Status[%d]", output.httpStatus);
        // With a limit of 5, five redirects are followed and a sixth redirect reply ends the job,
        // after six requests in all.
        if (redirects >= _redirectLimit) {
            KT_LOG(Error, "END. Max Redirection Count Reached");
            return EKTHttpResult::BadResponse;
        }
        const std::string& location = response.get("Location");
        KT_LOG(Debug, "Redirecting to URL[%s]", location.c_str());
        // Location may be relative: resolve merges it into the current url, so "/b" keeps the
        // scheme and host. A redirect without the header has already made get throw, which ends as
        // BadResponse.
        url.resolve(location);
    }
}

IKTHttp::EKTHttpResult CKTHttp::copyDownload(JobTracker& tracker, const Session& session, std::istream& response,
                                             std::uint64_t& offset, Output& output) {
    std::array<char, stepSize> step{};
    std::uint64_t received = 0;
    do {
        if (!tracker.jobState.isContinue())
            return EKTHttpResult::Interrupted;
        // A short read ends the stream but its bytes are still stored. If 1500 bytes are announced
        // and 1200 arrive, the steps bring 1024 and 176, and the third turn stops here with the
        // offset advanced by 1200.
        if (!response.good()) {
            rethrowBodyFailure(session);
            KT_LOG(Error, "exception = Connect Broken");
            return EKTHttpResult::ConnectionBroken;
        }
        const auto count = static_cast<std::size_t>(response.read(step.data(), step.size()).gcount());
        received += count;
        // An inflated body can go on beyond the announced length, even when a step ends exactly there.
        const bool tooLong = received > output.contentLength ||
                             (received == output.contentLength && response.peek() != std::istream::traits_type::eof());
        // Checked before the copy, so that no byte is written past the end of the buffer. The loop
        // runs at least once, so a body that follows an announced length of 0 is noticed too.
        if (tooLong || offset + count > output.data->size()) {
            KT_LOG(Error, "exception = Invalid Input param");
            return EKTHttpResult::InvalidInput;
        }
        std::copy_n(step.begin(), count, output.data->begin() + static_cast<std::ptrdiff_t>(offset));
        offset += count;
        tracker.SetProgressAndContinue(0, 100, percentOf(offset, output.totalSize));
    } while (received < output.contentLength);

    // A server may send a shorter range than was asked for; the next attempt then asks for the rest.
    if (offset < output.totalSize)
        return EKTHttpResult::ConnectionBroken;
    KT_LOG(Debug, "download SUCCESS");
    return EKTHttpResult::Done;
}

} // namespace KTFramework
