/*
 * Opens a transaction on the worker at construction and, unless `Commit` succeeds, undoes it at
 * destruction. An empty savepoint name selects the worker's transaction calls, a filled one its
 * savepoint calls.
 */
#include "Generic/src/DBModules/CDbTransaction.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace KTFrameworkExt::DBModules {

CDbTransaction::CDbTransaction(std::shared_ptr<CDbWorker> worker) : _worker(std::move(worker)) {
    // Shared by the whole process, so nested scopes get distinct names: trans_sp_1, then
    // trans_sp_2.
    static std::atomic<std::uint64_t> savePoints = 0;
    if (_worker->IsTransaction())
        _savePoint = "trans_sp_" + std::to_string(++savePoints);
    _open = _savePoint.empty() ? _worker->BeginTrans() : _worker->BeginSavePoint(_savePoint);
}

CDbTransaction::~CDbTransaction() {
    Rollback();
}

bool CDbTransaction::Commit() {
    if (!_open)
        return false;
    const bool committed = _savePoint.empty() ? _worker->CommitTrans() : _worker->CommitSavePoint(_savePoint);
    _open = !committed;
    return committed;
}

bool CDbTransaction::Rollback() {
    // Cleared before the attempt, so a failed rollback is not tried again by the destructor.
    if (!std::exchange(_open, false))
        return false;
    return _savePoint.empty() ? _worker->RollbackTrans() : _worker->RollbackSavePoint(_savePoint);
}

} // namespace KTFrameworkExt::DBModules
