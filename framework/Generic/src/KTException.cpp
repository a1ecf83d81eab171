/*
 * Implements an exception that owns its cause and can be copied without losing the cause's class.
 * Copying, nesting and assigning all go through the virtual `clone`, so a chain of causes is
 * duplicated link by link and no two exceptions share one.
 */
#include "Generic/src/KTException.h"

#include <typeinfo>
#include <utility>

namespace KTFramework {

KTException::KTException(int code) : _code(code) {}

KTException::KTException(std::string message, int code) : _message(std::move(message)), _code(code) {}

KTException::KTException(std::string message, const std::string& argument, int code)
    : KTException(std::move(message), code) {
    // "Cannot open" with "a.db" reads "Cannot open: a.db"; an empty argument adds no colon.
    if (!argument.empty())
        _message += ": " + argument;
}

KTException::KTException(std::string message, const KTException& nested, int code)
    : _message(std::move(message)), _nested(nested.clone()), _code(code) {}

KTException::KTException(const KTException& other)
    : std::exception(other), _message(other._message), _nested(other._nested ? other._nested->clone() : nullptr),
      _code(other._code) {}

KTException& KTException::operator=(const KTException& other) {
    // Copied first, because the other may be our own nested exception.
    KTException copy(other);
    // Everything that can throw has happened by now, so a failed copy leaves this object
    // unchanged.
    _message = std::move(copy._message);
    _nested = std::move(copy._nested);
    _code = copy._code;
    return *this;
}

const char* KTException::className() const noexcept {
    // Gives the class of the actual object, in the compiler's own spelling, which may be mangled.
    return typeid(*this).name();
}

std::unique_ptr<KTException> KTException::clone() const {
    return std::make_unique<KTException>(*this);
}

void KTException::rethrow() const {
    // Throws the static type, `KTException`, which is why each derived class needs its own
    // override.
    throw *this;
}

std::string KTException::displayText() const {
    return _message.empty() ? name() : name() + (": " + _message);
}

void KTException::extendedMessage(const std::string& text) {
    if (text.empty())
        return;
    if (!_message.empty())
        _message += ": ";
    _message += text;
}

} // namespace KTFramework
