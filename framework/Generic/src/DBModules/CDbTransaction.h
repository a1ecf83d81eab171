#pragma once

#include "Generic/src/DBModules/CDbWorker.h"

#include <memory>
#include <string>

namespace KTFrameworkExt::DBModules {

/// A transaction, or a savepoint when one is already open. What was not committed is undone when it goes.
class CDbTransaction final {
public:
    explicit CDbTransaction(std::shared_ptr<CDbWorker> worker);
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    /// False once it has ended, and when it could not begin.
    [[nodiscard]] bool IsOpen() const { return _open; }
    /// A commit that fails leaves it open, to be rolled back.
    bool Commit();
    bool Rollback();

private:
    std::shared_ptr<CDbWorker> _worker;
    std::string _savePoint; ///< Empty for a top-level transaction.
    bool _open = false;
};

} // namespace KTFrameworkExt::DBModules
