/*
 * Gathers SQL text and its bindings or extractions, then runs them as one statement on each
 * `Execute`. Text and parts survive a run, so a procedure can be executed again until `Reset`
 * drops them.
 */
#include "Generic/src/DBModules/CDbProcedureAdaptor.h"

#include <Poco/Data/Session.h>

namespace KTFrameworkExt::DBModules {

CDbProcedureAdaptor& CDbProcedureAdaptor::operator<<(std::string_view sql) {
    _sql += sql;
    return *this;
}

void CDbProcedureAdaptor::Create(Poco::Data::Statement& statement) {
    for (const auto& part : _parts)
        part->Append(statement);
}

int CDbProcedureAdaptor::Execute(Poco::Data::Session& session) {
    if (_sql.empty())
        return DbNotInitialized;
    // Cleared before the run, so a statement that throws leaves no rows from the previous one.
    _resultSet.reset();
    _rows = 0;

    Poco::Data::Statement statement(session);
    statement << _sql;
    Create(statement);
    _rows = statement.execute();
    if (_rows != 0)
        _resultSet = std::make_shared<Poco::Data::RecordSet>(statement);
    return DbSuccess;
}

void CDbProcedureAdaptor::Reset() {
    _sql.clear();
    _parts.clear();
}

} // namespace KTFrameworkExt::DBModules
