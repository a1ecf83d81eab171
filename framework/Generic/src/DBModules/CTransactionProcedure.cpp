/*
 * Wraps the body of a procedure in a `CDbTransaction`, which becomes a savepoint if one is already
 * open. The session passed in must be the worker's own, because the transaction is opened through
 * the worker.
 */
#include "Generic/src/DBModules/CTransactionProcedure.h"

#include "Generic/src/DBModules/CDbTransaction.h"

namespace KTFrameworkExt::DBModules {

int CTransactionProcedure::Execute(Poco::Data::Session& session) {
    CDbTransaction transaction(_worker);
    if (!transaction.IsOpen())
        return DbOtherError;
    const int result = ExecuteProcedure(session);
    // A result of -19205 skips the commit and is returned after the rollback; 3 is returned only
    // if the commit succeeds.
    return result < 0 || transaction.Commit() ? result : DbOtherError;
}

} // namespace KTFrameworkExt::DBModules
