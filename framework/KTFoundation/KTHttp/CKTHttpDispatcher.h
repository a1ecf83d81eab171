#pragma once

#include "KTFoundation/KTHttp/JobDispatcherImpl.h"

namespace KTFramework {

class CKTHttp;

/// The HTTP client's dispatcher: retries time-outs and broken connections, and announces every final result.
class CKTHttpDispatcher final : public JobDispatcherImpl<CKTHttp> {
public:
    ~CKTHttpDispatcher() override { shutDown(); }

private:
    EJobVerdict JobPreExecute(JobParamSet params) override;
    EJobVerdict JobPostExecute(JobParamSet params) override;
};

} // namespace KTFramework
