/*
 * Defines the exception hierarchy, with one branch each for logging, the database and the chat
 * client. The base class carries the data; the derived classes differ only in their fixed name and
 * in the overrides that keep their type when copied or rethrown. Handlers can therefore catch a
 * single class, a whole branch or `KTException`, provided the narrower handler comes first.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace KTFramework {

/// The root of the framework's exceptions: a message, a code and, optionally, the exception that caused it.
class KTException : public std::exception {
public:
    explicit KTException(int code = 0);
    explicit KTException(std::string message, int code = 0);
    KTException(std::string message, const std::string& argument, int code = 0);
    // Keeps its own clone of the cause, so the original may go out of scope afterwards.
    KTException(std::string message, const KTException& nested, int code = 0);
    KTException(const KTException& other);
    KTException& operator=(const KTException& other);

    // Gives only the fixed name, so a handler for `std::exception` does not see the message;
    // `displayText` joins the two.
    [[nodiscard]] const char* what() const noexcept override { return name(); }
    [[nodiscard]] virtual const char* name() const noexcept { return "Exception"; }
    [[nodiscard]] virtual const char* className() const noexcept;
    // A derived class that does not override this loses its type as soon as it is nested or copied
    // as a cause.
    [[nodiscard]] virtual std::unique_ptr<KTException> clone() const;
    /// Throws a copy as its own class, which a `throw` through a base reference would slice.
    [[noreturn]] virtual void rethrow() const;

    [[nodiscard]] const std::string& message() const { return _message; }
    // Null without a cause. The pointer belongs to this exception and must not outlive it or an
    // assignment to it.
    [[nodiscard]] const KTException* nested() const { return _nested.get(); }
    [[nodiscard]] int code() const { return _code; }
    // A `KTLoggerException` with the message "disk full" gives "Logger exception: disk full";
    // without a message, only the name.
    [[nodiscard]] std::string displayText() const;
    // Appends after a colon, so context can be added to a caught exception before it is passed on.
    // Empty text changes nothing.
    void extendedMessage(const std::string& text);

private:
    std::string _message;
    std::unique_ptr<KTException> _nested;
    int _code = 0;
};

// Repeats `clone` and `rethrow` in each class because both need the concrete type, which an
// inherited version would not know. The name must be a string literal or otherwise outlive the
// exception, as only its pointer is returned.
#define KT_DECLARE_EXCEPTION(Class, Base, nameText)                                                                    \
    class Class : public Base {                                                                                        \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        [[nodiscard]] const char* name() const noexcept override { return nameText; }                                  \
        [[nodiscard]] std::unique_ptr<KTException> clone() const override { return std::make_unique<Class>(*this); }   \
        [[noreturn]] void rethrow() const override { throw *this; }                                                    \
    }

// The second argument sets what a handler can catch: `KTLoggerException` also covers the two
// classes below it.
KT_DECLARE_EXCEPTION(KTLoggerException, KTException, "Logger exception");
KT_DECLARE_EXCEPTION(KTLoggerFormatStringException, KTLoggerException, "Format string error");
KT_DECLARE_EXCEPTION(KTLoggerOpenFileException, KTLoggerException, "Open log file exception");

// Catching this one covers every database exception declared below.
KT_DECLARE_EXCEPTION(KTDbFoundationException, KTException, "DbFoundation Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationPathInvalidException, KTDbFoundationException, "Invalid source or destination path");
KT_DECLARE_EXCEPTION(KTDbFoundationNotInitializedException, KTDbFoundationException,
                     "Database Not Initialize Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationAuthorizationDeniedException, KTDbFoundationException,
                     "Authorization Denied Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationCantOpenFileException, KTDbFoundationException, "Open Database File Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationCorruptImageException, KTDbFoundationException, "Corrupt Image Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationSessionUnavailableException, KTDbFoundationException,
                     "Session Unavailable Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationDataException, KTDbFoundationException, "Data Exception");
KT_DECLARE_EXCEPTION(KTDbFoundationConstraintViolationException, KTDbFoundationException,
                     "Constraint Violation Exception");

// Separate from the database branch, so a handler for either does not take the other's exceptions.
KT_DECLARE_EXCEPTION(KTChatClientException, KTException, "Chat Client exception");
KT_DECLARE_EXCEPTION(KTChatClientInvalidSocketException, KTChatClientException, "Invalid socket");
KT_DECLARE_EXCEPTION(KTChatClientInvalidChatClientHandlerException, KTChatClientException,
                     "Invalid chat client handler");

#undef KT_DECLARE_EXCEPTION

} // namespace KTFramework
