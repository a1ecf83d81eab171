#pragma once

#include "server/Exchange.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace test {

enum class Fault {
    Dropped,     ///< The connection closes and the server has not acted.
    ReplyLost,   ///< The server acts, and then the connection closes.
    ServerError, ///< Status 500; the server has not acted.
    Garbage,     ///< The server acts, and the reply is not JSON.
    Refusal,     ///< "suc" 0 with `Wire::refusalText`; the server has not acted.
    NoGetInfo,   ///< The server acts, and the reply lacks "getinfo".
    WrongTypes,  ///< The server acts, and every value but the common fields has another type.
};

inline constexpr std::array allFaults = {Fault::Dropped, Fault::ReplyLost, Fault::ServerError, Fault::Garbage,
                                         Fault::Refusal, Fault::NoGetInfo, Fault::WrongTypes};

std::ostream& operator<<(std::ostream& stream, Fault fault);

/// The network between the game and the server: it records every request, and spoils or holds those it is told to.
///
/// Requests are picked by their command ("game/buy_card"), by an information block that they ask for ("user_stats"),
/// or by a part of their path (".zip"); an empty text picks any. A rule applies to the next `times` that it picks.
class Wire final {
public:
    static constexpr int always = std::numeric_limits<int>::max();
    static constexpr const char* refusalText = "Refused for the test";

    Wire();
    ~Wire();

    void spoil(const std::string& pick, Fault fault, int times = 1);
    void refuse(const std::string& pick, const std::string& message, int times = 1);
    /// Lets the server act and changes its reply, on a thread of the server's.
    void editReply(const std::string& pick, std::function<void(Json::Value&)> edit, int times = 1);
    void intercept(const std::string& pick, server::Interceptor interceptor, int times = 1);
    /// Forgets the rules that are left.
    void mend();

    /// The request waits, unseen by the server, while the game runs on. Not for one that blocks the GL thread.
    void hold(const std::string& pick, int times = 1);
    /// Lets the held requests go on, to whatever other rule picks them.
    void release();
    [[nodiscard]] bool isHolding() const;

    /// Oldest first, the spoiled and the held included.
    [[nodiscard]] std::vector<server::Request> requests(const std::string& pick = "") const;
    [[nodiscard]] int count(const std::string& pick = "") const;
    /// Throws when there has been none.
    [[nodiscard]] server::Request last(const std::string& pick) const;
    void forgetRequests();

    /// The server's interceptor.
    [[nodiscard]] server::Response carry(const server::Request& request,
                                         const std::function<server::Response()>& serve);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace test
