/*
 * Opens a single SQLite session in `Init` and lends it to procedures, transactions and savepoints
 * under one lock. Until `Init` succeeds there is no session, and everything else reports failure.
 * `Init` and `Invoke` turn exceptions into result codes, while the transaction and savepoint calls
 * go through `attempt` and reduce each outcome to a bool.
 */
#include "Generic/src/DBModules/CDbWorker.h"

#include <Poco/Data/SQLite/Connector.h>
#include <Poco/Data/SQLite/SQLiteException.h>
#include <Poco/Data/Session.h>
#include <Poco/File.h>
#include <Poco/Path.h>
#include <Poco/String.h>

namespace KTFrameworkExt::DBModules {
namespace {

namespace Data = Poco::Data;

// By default the connector keeps trying for a minute to open a file that cannot be opened.
constexpr std::size_t secondsToRetryOpening = 0;
constexpr std::size_t secondsToWaitForALock = 5;

/// Pragmas and savepoints take no bound parameters.
std::string sqlLiteral(const std::string& text) {
    // Doubling the quotes keeps one inside the text from ending the literal: it's becomes 'it''s'.
    return "'" + Poco::replace(text, "'", "''") + "'";
}

void execute(Data::Session& session, const std::string& sql) {
    Data::Statement statement(session);
    statement << sql;
    statement.execute();
}

// Must be called from inside a catch block, since it rethrows the exception in flight to sort it
// by class. The specific classes come before `DataException`, their common base, which would
// otherwise take them all.
int codeOfCurrentException() {
    try {
        throw;
    } catch (const Data::SQLite::AuthorizationDeniedException&) {
        return DbAuthorizationDenied;
    } catch (const Data::SQLite::CantOpenDBFileException&) {
        return DbCantOpenFile;
    } catch (const Data::ConnectionFailedException&) {
        return DbCantOpenFile;
    } catch (const Data::SQLite::CorruptImageException&) {
        return DbCorruptImage;
    } catch (const Data::SQLite::ConstraintViolationException&) {
        return DbConstraintViolation;
    } catch (const Data::SessionUnavailableException&) {
        return DbSessionUnavailable;
    } catch (const Data::DataException& error) {
        // The connector has no exception class for a file whose very header is ruined.
        return error.message().find("file is not a database") != std::string::npos ? DbCorruptImage : DbDataError;
    } catch (...) {
        return DbOtherError;
    }
}

} // namespace

// Registrations are counted, so every worker may hold one.
CDbWorker::CDbWorker(std::string databasePath) : _databasePath(std::move(databasePath)) {
    Data::SQLite::Connector::registerConnector();
}

CDbWorker::~CDbWorker() {
    // The worker lets go of its session before it gives up the connector registration that the
    // session relies on.
    _session.reset();
    Data::SQLite::Connector::unregisterConnector();
}

int CDbWorker::Init() try {
    const std::lock_guard lock(_lock);
    const Poco::Path folder = Poco::Path(_databasePath).makeAbsolute().parent();
    // SQLite creates a missing database file but not a missing folder.
    Poco::File(folder).createDirectories();
    // A repeated call keeps the open session, along with any transaction running on it.
    if (_session)
        return DbSuccess;

    auto session = std::make_shared<Data::Session>("SQLite", _databasePath, secondsToRetryOpening);
    session->setConnectionTimeout(secondsToWaitForALock);
    // SQLite enforces foreign keys per connection and usually leaves them off, so each new session
    // has to ask.
    execute(*session, "pragma foreign_keys = ON");
    execute(*session, "pragma temp_store_directory = " + sqlLiteral(folder.toString()));
    _session = std::move(session);
    return DbSuccess;
} catch (...) {
    return codeOfCurrentException();
}

int CDbWorker::Invoke(IDbProcedure& procedure) try {
    // Held for the whole procedure, so other threads wait until it ends, while calls it makes back
    // into this worker on its own thread pass.
    const std::lock_guard lock(_lock);
    return _session ? procedure.Execute(*_session) : DbNotInitialized;
} catch (...) {
    return codeOfCurrentException();
}

bool CDbWorker::BeginTrans() {
    // The check and the begin share one hold of the lock, so no other thread can open a
    // transaction in between.
    return attempt([](Data::Session& session) {
        if (session.isTransaction())
            return false;
        session.begin();
        return true;
    });
}

bool CDbWorker::CommitTrans() {
    return attempt([](Data::Session& session) {
        if (!session.isTransaction())
            return false;
        session.commit();
        return true;
    });
}

bool CDbWorker::RollbackTrans() {
    return attempt([](Data::Session& session) {
        if (!session.isTransaction())
            return false;
        session.rollback();
        return true;
    });
}

bool CDbWorker::IsTransaction() {
    // Also false when there is no session or the query fails.
    return attempt([](Data::Session& session) { return session.isTransaction(); });
}

bool CDbWorker::BeginSavePoint(const std::string& name) {
    return onSavePoint("SavePoint ", name);
}

bool CDbWorker::CommitSavePoint(const std::string& name) {
    // Releasing ends the savepoint but makes nothing permanent by itself inside a transaction: the
    // enclosing commit or rollback still decides.
    return onSavePoint("release SavePoint ", name);
}

bool CDbWorker::RollbackSavePoint(const std::string& name) {
    // Undoes the work done since the savepoint, while the enclosing transaction stays open.
    return onSavePoint("rollback transaction to SavePoint ", name);
}

// False stands alike for a missing session, a step that declined and a step that threw, so callers
// cannot tell these apart.
bool CDbWorker::attempt(const std::function<bool(Data::Session&)>& step) try {
    const std::lock_guard lock(_lock);
    return _session && step(*_session);
} catch (const std::exception& error) {
    LogException(error);
    return false;
}

bool CDbWorker::onSavePoint(const std::string& command, const std::string& name) {
    return attempt([&](Data::Session& session) {
        execute(session, command + sqlLiteral(name));
        return true;
    });
}

} // namespace KTFrameworkExt::DBModules
