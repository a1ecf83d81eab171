/*
 * Decides what becomes of a job once an attempt has ended. The transfer leaves its result in the
 * output record, and JobPostExecute either asks for another attempt or settles the job: it sets
 * the success flag, calls the delegate that fits the job type and returns a verdict. Exceptions
 * from a delegate are logged and go no further.
 */
#include "KTFoundation/KTHttp/CKTHttpDispatcher.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTFoundation/KTHttp/CKTHttp.h"

namespace KTFramework {
namespace {

constexpr auto logSource = "CKTHttpDispatcher";

using Input = IKTHttp::KTHttpInputParam;
using Output = IKTHttp::KTHttpOutputParam;
using Result = IKTHttp::EKTHttpResult;

// The reference cast throws std::bad_cast when the output record does not fit the job type, and
// announce catches that like a failure of the delegate itself.
template <class JobsOutput>
void raise(const char* kind, const IKTHttp::ResultEvent<JobsOutput>& event, const void* sender, Output& output) {
    if (!event) {
        KT_LOG(Debug, "no delegateEvent is set");
        return;
    }
    KT_LOG(Trace, "Begin %s Call Back, delegateEvent address: %p", kind, static_cast<const void*>(event.get()));
    event->notify(sender, dynamic_cast<JobsOutput&>(output));
    KT_LOG(Debug, "End %s Call Back", kind);
}

void announce(const void* sender, const Input& input, Output& output) try {
    switch (input.jobType) {
    case IKTHttp::EKTHttpJobType::Send:
        return raise("Send", input.event, sender, output);
    case IKTHttp::EKTHttpJobType::Upload:
        return raise("Upload", dynamic_cast<const IKTHttp::KTHttpUploadInputParam&>(input).uploadEvent, sender, output);
    case IKTHttp::EKTHttpJobType::Download:
        return raise("Download", dynamic_cast<const IKTHttp::KTHttpDownloadInputParam&>(input).downloadEvent, sender,
                     output);
    }
} catch (const Poco::Exception& error) {
    KT_LOG(Error, "Call Back Error: %s", error.displayText().c_str());
} catch (const std::exception& error) {
    KT_LOG(Error, "Call Back Error: %s", error.what());
} catch (...) {
    KT_LOG(Error, "Call Back Error: %s", "unknown exception");
}

} // namespace

EJobVerdict CKTHttpDispatcher::JobPreExecute(JobParamSet) {
    KT_LOG(Debug, "END WITH SUCCESS");
    return EJobVerdict::Proceed;
}

EJobVerdict CKTHttpDispatcher::JobPostExecute(JobParamSet params) {
    KT_LOG(Debug, "BEGIN");
    const auto* input = dynamic_cast<const Input*>(params.input.get());
    auto* output = dynamic_cast<Output*>(params.output.get());
    if (!input || !output) {
        KT_LOG(Error, "END. exception = error");
        return EJobVerdict::Failed;
    }

    // With a maxRetry of 2 and a count starting at 0, the first two failures are queued again and
    // the third becomes MaxRetryReached. A requeued attempt returns before announce, so the
    // delegate hears of the final result alone.
    if (output->result == Result::TimeOut || output->result == Result::ConnectionBroken) {
        if (output->retryCount < input->config.maxRetry) {
            ++output->retryCount;
            KT_LOG(Trace, "Retry Count = %d", output->retryCount);
            KT_LOG(Debug, "END");
            return EJobVerdict::Requeue;
        }
        output->result = Result::MaxRetryReached;
    }

    // Copied before the callback, which gets the record by non-const reference, so that the
    // verdict rests on the result as it stood when announced.
    const Result result = output->result;
    output->success = result == Result::Done;
    announce(this, *input, *output);

    switch (result) {
    case Result::Done:
        KT_LOG(Debug, "END");
        return EJobVerdict::Proceed;
    case Result::MaxRetryReached:
        KT_LOG(Error, "END. exception = Max Retry Reach");
        return EJobVerdict::Proceed;
    case Result::Interrupted:
        KT_LOG(Error, "END. exception = Interrupted");
        return EJobVerdict::Interrupted;
    default:
        KT_LOG(Error, "END. exception = error");
        return EJobVerdict::Failed;
    }
}

} // namespace KTFramework
