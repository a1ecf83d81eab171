#pragma once

namespace Poco::Data {
class Session;
}

namespace KTFrameworkExt::DBModules {

/// The module's result codes. A procedure may return codes of its own; negative ones are failures.
enum EDbResult : int {
    DbSuccess = 0,
    DbOtherError = -7,
    DbNotInitialized = -10, ///< Also a procedure without SQL text.
    DbDataError = -19200,
    DbAuthorizationDenied = -19201,
    DbSessionUnavailable = -19202,
    DbCantOpenFile = -19203,
    DbCorruptImage = -19204,
    DbConstraintViolation = -19205,
};

/// A piece of database work for `CDbWorker::Invoke`, which turns what it throws into a result code.
class IDbProcedure {
public:
    virtual ~IDbProcedure() = default;

    virtual int Execute(Poco::Data::Session& session) = 0;
};

} // namespace KTFrameworkExt::DBModules
