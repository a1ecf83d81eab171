#pragma once

#include <Poco/Data/Statement.h>

#include <type_traits>
#include <utility>

namespace KTFrameworkExt::DBModules {

/// A part of a statement that is kept until the statement is built.
class IStatementConstructor {
public:
    virtual ~IStatementConstructor() = default;

    virtual void Append(Poco::Data::Statement& statement) = 0;
};

/// One binding or extraction, as made by POCO's `use`, `useRef`, `bind` or `into`.
template <class Part>
class TStatementConstructor final : public IStatementConstructor {
public:
    explicit TStatementConstructor(Part part) : _part(std::move(part)) {}

    void Append(Poco::Data::Statement& statement) override {
        if constexpr (std::is_same_v<Part, Poco::Data::AbstractBinding::Ptr>) {
            // A binding is spent by an execution, and cannot be reset before its first.
            if (_part->getBinder())
                _part->reset();
            statement.addBind(_part);
        } else {
            statement.addExtract(_part);
        }
    }

private:
    Part _part;
};

} // namespace KTFrameworkExt::DBModules
