/*
 * Serves scripted HTTP over real loopback sockets: an acceptor thread gives each connection its
 * own thread, which parses one request, obtains a reply and writes it as plain bytes. One mutex
 * guards the script, the recorded requests and the connection list, and one condition variable
 * announces both new requests and the end of a hold. Destruction depends on its order: the
 * acceptor ends first, then held replies are released, open sockets shut down and the connection
 * threads joined.
 */
#include "tests/support/LoopbackServer.h"

#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponseImpl.h>
#include <Poco/Net/HTTPServerSession.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/StreamCopier.h>
#include <Poco/String.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace test {
namespace {

namespace net = Poco::Net;

constexpr std::chrono::seconds patience(10);

net::SocketAddress freePort() {
    // Port 0 lets the system pick a free port; the real number is read back from the bound socket.
    return {"127.0.0.1", 0};
}

std::string urlAt(int port, const std::string& path) {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::string serialise(const HttpResponse& response) {
    // A raw reply replaces everything, so status, headers and body are then ignored.
    if (response.raw)
        return *response.raw;
    auto text = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n", response.status,
                            response.body.size());
    for (const auto& [name, value] : response.headers)
        text += fmt::format("{}: {}\r\n", name, value);
    return text + "\r\n" + response.body;
}

HttpRequest receive(net::HTTPServerSession& session, net::HTTPServerParams& parameters) {
    net::HTTPServerResponseImpl response(session);
    net::HTTPServerRequestImpl incoming(response, session, &parameters);
    // A client that sent "Expect: 100-continue" may keep its body back until it hears this, so it
    // has to come before the body is read.
    if (incoming.getExpectContinue())
        response.sendContinue();
    HttpRequest request{incoming.getMethod(), incoming.getURI(), {}, {}};
    // Names are folded here because `header` looks them up exactly as given. If a header is
    // repeated, the last value stays.
    for (const auto& [name, value] : incoming)
        request.headers[Poco::toLower(name)] = value;
    // With neither a length nor chunks the body has no marked end, and reading could wait until
    // the client closes.
    if (incoming.hasContentLength() || incoming.getChunkedTransferEncoding())
        Poco::StreamCopier::copyToString(incoming.stream(), request.body);
    return request;
}

} // namespace

std::string HttpRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

std::string HttpRequest::field(const std::string& name) const {
    net::HTMLForm form;
    // Zero lifts Poco's limit on the number of fields. A decoded value cannot be longer than the
    // whole body, so the length limit below is never reached either.
    form.setFieldLimit(0);
    form.setValueLengthLimit(static_cast<int>(body.size()) + 1);
    form.read(body);
    return form.get(name, "");
}

struct LoopbackServer::State final {
    struct Connection final {
        int socket; ///< -1 once it has been served.
        std::jthread thread{};
    };

    void accept() {
        try {
            while (true) {
                auto socket = listener.acceptConnection();
                const std::lock_guard lock(mutex);
                // Erasing a served connection joins its thread. That cannot deadlock under the
                // mutex, since the thread set -1 as its last use of the mutex.
                connections.remove_if([](const Connection& each) { return each.socket < 0; });
                auto& connection = connections.emplace_back(Connection{socket.impl()->sockfd()});
                // The list keeps this reference valid while other connections come and go. The
                // thread cannot mark itself as served before the mutex is free, so the assignment
                // is complete by then.
                connection.thread = std::jthread([this, &connection, socket]() mutable { serve(connection, socket); });
            }
        } catch (const Poco::Exception&) {
            // The listener was shut down.
        }
    }

    void serve(Connection& connection, net::StreamSocket& socket) {
        net::HTTPServerParams::Ptr parameters = new net::HTTPServerParams();
        std::optional<net::HTTPServerSession> session;
        try {
            session.emplace(socket, parameters);
            const auto reply = serialise(answer(receive(*session, *parameters)));
            ::send(connection.socket, reply.data(), reply.size(), MSG_NOSIGNAL);
        } catch (const Poco::Exception&) {
            // The client gave up, or did not speak HTTP.
        }
        // The number is withdrawn before this thread lets go of its socket, so the destructor
        // cannot shut down a descriptor that the system has since reused.
        const std::lock_guard lock(mutex);
        connection.socket = -1;
    }

    HttpResponse answer(const HttpRequest& request) {
        std::unique_lock lock(mutex);
        // Recording comes before the wait, so `waitForRequests` sees held requests too. The queue
        // is looked at only after the wait, so a response enqueued during a hold still counts.
        requests.push_back(request);
        changed.notify_all();
        changed.wait(lock, [this] { return !holding; });
        if (!queue.empty()) {
            auto response = std::move(queue.front());
            queue.pop_front();
            return response;
        }
        // The handler runs on a copy and without the lock, so it may call back into the server or
        // be replaced meanwhile. Several threads can be in it at once.
        const auto current = handler;
        lock.unlock();
        return current ? current(request) : HttpResponse{404};
    }

    net::ServerSocket listener{freePort()};
    std::mutex mutex;
    std::condition_variable changed;
    Handler handler;
    std::deque<HttpResponse> queue;
    std::vector<HttpRequest> requests;
    bool holding = false;
    std::list<Connection> connections;
    std::thread acceptor;
};

LoopbackServer::LoopbackServer(Handler handler) : _state(std::make_unique<State>()) {
    // Set before the acceptor starts, so no lock is needed yet.
    _state->handler = std::move(handler);
    _state->acceptor = std::thread([state = _state.get()] { state->accept(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(_state->listener.impl()->sockfd(), SHUT_RDWR);
    // Shutting down the listener makes the blocked accept fail, which ends the loop. Once the
    // acceptor is joined, the connection list can no longer grow or shrink.
    _state->acceptor.join();
    release();
    std::unique_lock lock(_state->mutex);
    for (const auto& connection : _state->connections)
        ::shutdown(connection.socket, SHUT_RDWR);
    // The threads need the mutex for their last step, so joining them with it held would deadlock.
    lock.unlock();
    for (auto& connection : _state->connections)
        connection.thread.join();
}

int LoopbackServer::port() const {
    return _state->listener.address().port();
}

std::string LoopbackServer::url(const std::string& path) const {
    return urlAt(port(), path);
}

std::string LoopbackServer::deadUrl(const std::string& path) {
    // Bound but never listening, so that nobody else can take the port.
    static const auto reserved = [] {
        net::ServerSocket socket;
        socket.bind(freePort());
        return socket;
    }();
    return urlAt(reserved.address().port(), path);
}

void LoopbackServer::enqueue(HttpResponse response) {
    const std::lock_guard lock(_state->mutex);
    _state->queue.push_back(std::move(response));
}

void LoopbackServer::setHandler(Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

void LoopbackServer::hold() {
    const std::lock_guard lock(_state->mutex);
    _state->holding = true;
}

void LoopbackServer::release() {
    const std::lock_guard lock(_state->mutex);
    _state->holding = false;
    _state->changed.notify_all();
}

std::vector<HttpRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

// Counts from construction, not from the call: after three requests, waiting for two returns at
// once.
bool LoopbackServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(_state->mutex);
    return _state->changed.wait_for(lock, patience, [&] { return _state->requests.size() >= count; });
}

} // namespace test
