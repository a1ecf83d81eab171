#pragma once

#include "Generic/src/DBModules/IDbProcedure.h"
#include "Generic/src/DBModules/IStatementConstructor.h"

#include <Poco/Data/RecordSet.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KTFrameworkExt::DBModules {

/// A procedure of one SQL statement with its bindings and extractions.
class CDbProcedureAdaptor : public IDbProcedure {
public:
    CDbProcedureAdaptor& operator<<(std::string_view sql);

    template <class Part>
    CDbProcedureAdaptor& Add(Part part) {
        _parts.push_back(std::make_unique<TStatementConstructor<Part>>(std::move(part)));
        return *this;
    }

    void Create(Poco::Data::Statement& statement);
    int Execute(Poco::Data::Session& session) override;
    /// Forgets the text and the parts.
    virtual void Reset();

    /// The rows that the last execution changed or extracted.
    [[nodiscard]] virtual std::size_t GetRowExtracted() const { return _rows; }
    /// Null when there were none.
    [[nodiscard]] virtual std::shared_ptr<Poco::Data::RecordSet> GetResultSet() const { return _resultSet; }

private:
    std::string _sql;
    std::shared_ptr<Poco::Data::RecordSet> _resultSet;
    std::vector<std::unique_ptr<IStatementConstructor>> _parts;
    std::size_t _rows = 0;
};

} // namespace KTFrameworkExt::DBModules
