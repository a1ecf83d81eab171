/*
 * Stands between the game and the server: carry() records each request, may hold it back, and then
 * lets a rule change, replace or prevent the reply. Tests set up rules and holds beforehand, and
 * every kind of fault is turned into an interceptor. Requests and tests may come from different
 * threads, so all shared state lies in State behind one mutex. Interceptors and the server run
 * outside that lock.
 */
#include "tests/support/rig/Wire.h"

#include "engine/core/Workers.h"

#include <json/json.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <sstream>

namespace test {
namespace {

using server::Request;
using server::Response;
using Serve = std::function<Response()>;

// Serves for both rules and holds; a hold has no interceptor. The count is the number of turns
// left.
struct Rule final {
    std::string pick;
    int times;
    server::Interceptor interceptor;
};

bool picks(const std::string& pick, const Request& request) {
    // The path needs only to contain the pick, while the command must equal it.
    return request.command() == pick || request.path.find(pick) != std::string::npos || request.asksFor(pick);
}

/// Uses up one turn of the first rule that picks the request.
Rule* take(std::vector<Rule>& rules, const Request& request) {
    // Earlier rules go first, and a spent one stays in the list but is passed over. Two rules for
    // the same pick with 1 and 2 turns therefore cover the first request and then the next two.
    const auto rule =
        std::ranges::find_if(rules, [&](const Rule& each) { return each.times > 0 && picks(each.pick, request); });
    if (rule == rules.end())
        return nullptr;
    --rule->times;
    return &*rule;
}

/// Containers are kept, so that the game gets as far as reading what is in them.
void mistype(Json::Value& value) {
    // A string becomes an empty array and any other plain value an empty object: {"a":"x","b":[1]}
    // turns into {"a":[],"b":[{}]}.
    if (value.isObject() || value.isArray())
        std::for_each(value.begin(), value.end(), mistype);
    else
        value = Json::Value(value.isString() ? Json::arrayValue : Json::objectValue);
}

void mistypeReply(Json::Value& reply) {
    for (const auto& name : reply.getMemberNames())
        if (name != "suc" && name != "err_msg" && name != "srv_ts")
            mistype(reply[name]);
}

server::Interceptor editing(std::function<void(Json::Value&)> edit) {
    return [edit = std::move(edit)](const Request&, const Serve& serve) {
        auto response = serve();
        Json::Value reply;
        // A reply that is not a JSON object passes through unchanged.
        if (Json::Reader().parse(response.body, reply) && reply.isObject()) {
            edit(reply);
            response.body = Json::FastWriter().write(reply);
        }
        return response;
    };
}

server::Interceptor answering(Response response, bool serverActs) {
    return [response = std::move(response), serverActs](const Request&, const Serve& serve) {
        // The server may do its work although its reply is thrown away, so that the game and the
        // server disagree about what has happened.
        if (serverActs)
            serve();
        return response;
    };
}

server::Interceptor interceptorFor(Fault fault) {
    switch (fault) {
    case Fault::Dropped:
    // Both give the game no reply; they differ in whether the server has acted on the request.
    case Fault::ReplyLost:
        return answering(Response::none(), fault == Fault::ReplyLost);
    case Fault::ServerError:
        return answering({500, "Internal Server Error"}, false);
    case Fault::Garbage:
        return answering({200, "<html>%s%n{\"suc\":\xFF"}, true);
    case Fault::Refusal:
        return answering(Response::refusal(Wire::refusalText), false);
    case Fault::NoGetInfo:
        return editing([](Json::Value& reply) { reply.removeMember("getinfo"); });
    case Fault::WrongTypes:
        break;
    }
    return editing(mistypeReply);
}

} // namespace

std::ostream& operator<<(std::ostream& stream, Fault fault) {
    // The names are looked up by the fault's number, so they must keep the order of the
    // enumerators. A number past the end makes at() throw.
    constexpr std::array names = {"Dropped", "ReplyLost", "ServerError", "Garbage",
                                  "Refusal", "NoGetInfo", "WrongTypes"};
    return stream << names.at(static_cast<std::size_t>(fault));
}

struct Wire::State final {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<Request> requests;
    std::vector<Rule> rules;
    std::vector<Rule> holds;
    /// One for each held request, on behalf of the worker that waits for it, so that frames go on.
    std::list<engine::Workers::Parked> held;
    int releases = 0;
};

Wire::Wire() : _state(std::make_unique<State>()) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Wire::~Wire() = default;

void Wire::spoil(const std::string& pick, Fault fault, int times) {
    intercept(pick, interceptorFor(fault), times);
}

void Wire::refuse(const std::string& pick, const std::string& message, int times) {
    intercept(pick, answering(Response::refusal(message), false), times);
}

void Wire::editReply(const std::string& pick, std::function<void(Json::Value&)> edit, int times) {
    intercept(pick, editing(std::move(edit)), times);
}

void Wire::intercept(const std::string& pick, server::Interceptor interceptor, int times) {
    const std::lock_guard lock(_state->mutex);
    _state->rules.push_back({pick, times, std::move(interceptor)});
}

void Wire::mend() {
    const std::lock_guard lock(_state->mutex);
    // Only the rules go; holds and held requests remain until release().
    _state->rules.clear();
}

void Wire::hold(const std::string& pick, int times) {
    const std::lock_guard lock(_state->mutex);
    _state->holds.push_back({pick, times, nullptr});
}

void Wire::release() {
    const std::lock_guard lock(_state->mutex);
    // Holds with turns left are dropped too, so later requests pass freely. Clearing the held ones
    // here, and not as each worker wakes, makes isHolding() false as soon as this returns.
    _state->holds.clear();
    _state->held.clear();
    ++_state->releases;
    _state->released.notify_all();
}

bool Wire::isHolding() const {
    const std::lock_guard lock(_state->mutex);
    return !_state->held.empty();
}

std::vector<Request> Wire::requests(const std::string& pick) const {
    const std::lock_guard lock(_state->mutex);
    std::vector<Request> picked;
    std::ranges::copy_if(_state->requests, std::back_inserter(picked),
                         [&](const Request& request) { return picks(pick, request); });
    return picked;
}

int Wire::count(const std::string& pick) const {
    const std::lock_guard lock(_state->mutex);
    return static_cast<int>(
        std::ranges::count_if(_state->requests, [&](const Request& request) { return picks(pick, request); }));
}

Request Wire::last(const std::string& pick) const {
    // requests() takes the lock itself. Taking it here as well would lock the mutex twice.
    const auto picked = requests(pick);
    if (picked.empty())
        throw std::runtime_error("There has been no request \"" + pick + '"');
    return picked.back();
}

void Wire::forgetRequests() {
    const std::lock_guard lock(_state->mutex);
    _state->requests.clear();
}

Response Wire::carry(const Request& request, const Serve& serve) {
    std::unique_lock lock(_state->mutex);
    // Recorded before any hold, so a test can wait for a request to arrive while it is still held.
    _state->requests.push_back(request);
    if (take(_state->holds, request)) {
        _state->held.emplace_back();
        // Waits for the count to change from its value on arrival, which also guards against
        // spurious wake-ups. A request held at 2 goes on at 3, while one held after that waits for
        // 4.
        _state->released.wait(lock, [this, before = _state->releases] { return _state->releases != before; });
    }
    // The rule is chosen after the hold, so rules added or mended meanwhile count. The interceptor
    // is copied because the pointer into the vector may not outlast the lock.
    const Rule* rule = take(_state->rules, request);
    const auto interceptor = rule ? rule->interceptor : nullptr;
    lock.unlock();
    return interceptor ? interceptor(request, serve) : serve();
}

} // namespace test
