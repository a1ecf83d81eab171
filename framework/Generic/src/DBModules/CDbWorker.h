#pragma once

#include "Generic/src/DBModules/IDbProcedure.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace KTFrameworkExt::DBModules {

/// Owns the one session on a SQLite file and runs procedures on it, one at a time.
class CDbWorker {
public:
    explicit CDbWorker(std::string databasePath);
    virtual ~CDbWorker();

    /// Both return an `EDbResult`, or the procedure's own code, and never throw.
    virtual int Init();
    virtual int Invoke(IDbProcedure& procedure);

    /// False when a transaction is already open (begin) or none is (commit, roll back), and on any failure.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();
    [[nodiscard]] bool IsTransaction();

    bool BeginSavePoint(const std::string& name);
    bool CommitSavePoint(const std::string& name);
    bool RollbackSavePoint(const std::string& name);

    void LogException(const std::exception&) {}

private:
    bool attempt(const std::function<bool(Poco::Data::Session&)>& step);
    bool onSavePoint(const std::string& command, const std::string& name);

    std::shared_ptr<Poco::Data::Session> _session; ///< Null until `Init` has succeeded.
    std::string _databasePath;
    std::recursive_mutex _lock; ///< Recursive, because a running procedure opens transactions and invokes others.
};

} // namespace KTFrameworkExt::DBModules
