/*
 * Carries out the send and upload jobs and reads the text reply that both expect. Each builds a
 * session and a form request, checks for an interruption, writes the head and body, and then calls
 * receiveText, in that order. A send writes its body in one go, while an upload goes through
 * copyUpload in steps. Done means that a whole reply arrived, whatever its status: a 404 ends as
 * Done with httpStatus set to 404.
 */
#include "KTFoundation/KTHttp/CKTHttp.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTFoundation/KTHttp/FormRequest.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/StreamCopier.h>
#include <Poco/URI.h>

namespace KTFramework {

IKTHttp::EKTHttpResult CKTHttp::send(JobTracker& tracker, KTHttpInputParam& input, KTHttpOutputParam& output) {
    KT_LOG(Debug, "%s", input.event ? "delegate event is set" : "no delegate event is set");
    const Poco::URI url(input.url);
    const auto session = CreateSession(url, input.config, input.proxy);
    FormRequest request(url, input.config, FormRequest::bodyOfFields(input.fields));
    // The last chance to stop a send: past this point the job does not look at the tracker again.
    if (!tracker.jobState.isContinue())
        return EKTHttpResult::Interrupted;

    session->sendRequest(request.head) << request.body;
    KT_LOG(Debug, "Send Http Request : %s", input.url.c_str());
    KT_LOG(Debug, "Receive Http Response : %s", input.url.c_str());
    return receiveText(*session, output);
}

IKTHttp::EKTHttpResult CKTHttp::upload(JobTracker& tracker, KTHttpUploadInputParam& input,
                                       KTHttpUploadOutputParam& output) {
    // Missing data counts as length 0, so a null pointer passes only with a dataLength of 0. A
    // dataLength below the size of the data is accepted.
    if (input.dataLength > (input.data ? input.data->size() : 0)) {
        KT_LOG(Error, "Invalid Input Param");
        return EKTHttpResult::InvalidInput;
    }
    const Poco::URI url(input.url);
    const auto session = CreateSession(url, input.config, input.proxy);
    FormRequest request(url, input.config, FormRequest::bodyOfFile(input));
    if (!tracker.jobState.isContinue())
        return EKTHttpResult::Interrupted;

    EKTHttpResult result = copyUpload(tracker, request.body, session->sendRequest(request.head));
    if (result != EKTHttpResult::Done)
        return result;
    KT_LOG(Debug, "%s receive response", input.url.c_str());
    result = receiveText(*session, output);
    if (result == EKTHttpResult::Done)
        KT_LOG(Debug, "END WITH SUCCESS");
    return result;
}

IKTHttp::EKTHttpResult CKTHttp::copyUpload(JobTracker& tracker, std::string_view body, std::ostream& request) {
    // A body of 2500 bytes goes out in steps of 1024, 1024 and 452, with progress at 40.96, 81.92
    // and 100. An empty body skips the loop and is Done without a progress report.
    for (std::size_t uploaded = 0; uploaded < body.size();) {
        if (!tracker.jobState.isContinue())
            return EKTHttpResult::Interrupted;
        if (!request.good()) {
            KT_LOG(Error, "exception = Connect Broken");
            return EKTHttpResult::ConnectionBroken;
        }
        const std::string_view step = body.substr(uploaded, stepSize);
        // Flushed at each step, so that a failed write shows in the stream's state when the next
        // turn checks it, and progress does not run ahead on buffered bytes.
        request << step << std::flush;
        uploaded += step.size();
        tracker.SetProgressAndContinue(0, 100, static_cast<float>(uploaded) / static_cast<float>(body.size()) * 100);
    }
    KT_LOG(Debug, "Upload Success");
    return EKTHttpResult::Done;
}

IKTHttp::EKTHttpResult CKTHttp::receiveText(Session& session, KTHttpOutputParam& output) {
    Poco::Net::HTTPResponse response;
    std::istream& stream = session.receiveResponse(response);
    output.httpStatus = response.getStatus();

    // Collected in a local string and moved to the output after the checks, so a cut reply leaves
    // no partial text there. The copy itself ends quietly on a failed stream, hence the look at
    // the session right after it.
    std::string body;
    Poco::StreamCopier::copyToString(stream, body);
    rethrowBodyFailure(session);
    if (stream.bad()) {
        KT_LOG(Error, "END. exception = Invaild Output Param");
        return EKTHttpResult::BadResponse;
    }
    output.body = std::move(body);
    KT_LOG(Debug, "HTTP Result code %d", output.httpStatus);
    return EKTHttpResult::Done;
}

// rethrow keeps the exception's real type. Throwing a copy through the base reference would slice
// it to Poco::Exception, and resultOfCurrentException would then report OtherError in place of a
// time-out or broken connection.
void CKTHttp::rethrowBodyFailure(const Session& session) {
    if (const Poco::Exception* error = session.networkException())
        error->rethrow();
}

} // namespace KTFramework
