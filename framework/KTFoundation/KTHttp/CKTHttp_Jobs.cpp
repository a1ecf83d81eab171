/*
 * Runs one attempt of a job and makes sure that it ends in a result rather than an exception. The
 * three job functions differ just in the transfer method and record types they give to runJob,
 * which checks the records, resets the output, calls the transfer and stores what it returns or
 * what its exception stands for.
 */
#include "KTFoundation/KTHttp/CKTHttp.h"

#include "Generic/src/KTLoggerUtil.h"
#include "engine/core/Clock.h"

namespace KTFramework {

template <class Input, class Output>
void CKTHttp::runJob(const JobParamSet& params, Transfer<Input, Output> transfer, const char* missingRecordText) {
    KT_LOG(Debug, "BEGIN");
    auto* input = dynamic_cast<Input*>(params.input.get());
    auto* output = dynamic_cast<Output*>(params.output.get());
    if (!params.tracker || !input || !output) {
        KT_LOG(Error, "END. exception = %s", missingRecordText);
        if (output) {
            output->success = false;
            output->result = EKTHttpResult::InvalidInput;
        }
        return;
    }

    // The output record may carry traces of an earlier attempt, so times and body are reset first.
    // endTime stays 0 unless the transfer ends with Done.
    output->startTime = engine::Clock::nowMicroseconds();
    output->endTime = 0;
    output->body.clear();
    try {
        output->result = (this->*transfer)(*params.tracker, *input, *output);
    } catch (...) {
        output->result = resultOfCurrentException();
    }
    if (output->result == EKTHttpResult::Done)
        output->endTime = engine::Clock::nowMicroseconds();
    KT_LOG(Debug, "END. rc = %d", static_cast<int>(output->result));
}

void CKTHttp::sendJob(JobParamSet params) {
    runJob(params, &CKTHttp::send, "Invalid Input Param");
}

void CKTHttp::uploadJob(JobParamSet params) {
    runJob(params, &CKTHttp::upload, "Invlid input Param");
}

void CKTHttp::downloadJob(JobParamSet params) {
    runJob(params, &CKTHttp::download, "Invalid input param");
}

// Call it from a catch block only, because the bare throw needs an exception in flight. POCO's
// network and TLS errors derive from IOException, so a refused certificate also counts as
// ConnectionBroken.
IKTHttp::EKTHttpResult CKTHttp::resultOfCurrentException() {
    try {
        throw;
    } catch (const Poco::TimeoutException& error) {
        KT_LOG(Error, "END. exception = Time Out, %s", error.name());
        return EKTHttpResult::TimeOut;
    } catch (const Poco::IOException& error) {
        KT_LOG(Error, "END. exception = Connection Broken, %s", error.name());
        return EKTHttpResult::ConnectionBroken;
    } catch (const Poco::Exception& error) {
        KT_LOG(Error, "END. exception = Unknown error, %s", error.name());
    } catch (...) {
        KT_LOG(Error, "END. throw std::exception msg");
    }
    return EKTHttpResult::OtherError;
}

} // namespace KTFramework
