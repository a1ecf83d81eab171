#pragma once

#include "Generic/src/DBModules/CDbWorker.h"

#include <memory>
#include <string>
#include <utility>

namespace KTFrameworkExt::DBModules {

/// A procedure that happens whole or not at all: a negative result or an exception of its body undoes it.
class CTransactionProcedure : public IDbProcedure {
public:
    explicit CTransactionProcedure(std::shared_ptr<CDbWorker> worker) : _worker(std::move(worker)) {}

    int Execute(Poco::Data::Session& session) override;

    bool BeginSavePoint(const std::string& name) { return _worker->BeginSavePoint(name); }
    bool CommitSavePoint(const std::string& name) { return _worker->CommitSavePoint(name); }
    bool RollbackSavePoint(const std::string& name) { return _worker->RollbackSavePoint(name); }

protected:
    virtual int ExecuteProcedure(Poco::Data::Session& session) = 0;

private:
    std::shared_ptr<CDbWorker> _worker;
};

} // namespace KTFrameworkExt::DBModules
