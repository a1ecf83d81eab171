/*
 * Runs an HTTP server that turns each request into a `Request`, passes it to the handler and sends
 * back the `Response`. The library accepts connections and asks `ConnectionFactory` for a
 * `Connection`, whose `handleRequest` decodes, calls the handler and replies on a pool thread.
 * Handlers may therefore run at the same time, and they share the one function object held by the
 * `Listener`.
 */
#include "server/http/Listener.h"

#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/ThreadPool.h>
#include <Poco/URI.h>

#include <fmt/format.h>
#include <limits>

namespace server {
namespace {

namespace Net = Poco::Net;

constexpr int MaximumThreads = 64;
constexpr int Backlog = 128;
constexpr int SilenceSeconds = 10;

// The handler is called even for a malformed request. A bad address leaves the path empty, while a
// bad form leaves the path set but no fields. A field sent twice keeps its last value.
Request decode(Net::HTTPServerRequest& http) {
    Request request;
    request.host = http.get("Host", http.serverAddress().toString());
    try {
        request.path = Poco::URI(http.getURI()).getPath();
        for (const auto& [name, value] : Net::HTMLForm(http, http.stream()))
            request.fields[name] = value;
    } catch (const Poco::Exception&) {
        request.malformed = true;
        // Closing a connection with bytes unread would reset it before the client has the answer.
        http.stream().ignore(std::numeric_limits<std::streamsize>::max());
    }
    return request;
}

class Connection final : public Net::HTTPRequestHandler {
public:
    explicit Connection(const Listener::Handler& handler) : _handler(handler) {}

    void handleRequest(Net::HTTPServerRequest& request, Net::HTTPServerResponse& reply) override {
        const Response response = respond(decode(request));
        // Nothing is sent for this status, and the connection then closes without an answer.
        if (response.status == Response::none().status)
            return;
        reply.setStatusAndReason(static_cast<Net::HTTPResponse::HTTPStatus>(response.status));
        reply.setContentType(response.contentType);
        reply.sendBuffer(response.body.data(), response.body.size());
    }

private:
    // Turns an exception from the handler into a plain 500 reply. The details go to the error
    // output and not to the client.
    [[nodiscard]] Response respond(const Request& request) const {
        try {
            return _handler(request);
        } catch (const std::exception& error) {
            // `{:?}` quotes and escapes the request, so that a line break in it does not split the
            // message.
            fmt::print(stderr, "Could not answer {:?}: {}\n", request.path + ' ' + request.command(), error.what());
            return {Net::HTTPResponse::HTTP_INTERNAL_SERVER_ERROR, "Internal server error\n", "text/plain"};
        }
    }

    // Refers to the `Listener`'s own member, which must outlive every request; the destructor's
    // wait sees to that.
    const Listener::Handler& _handler;
};

class ConnectionFactory final : public Net::HTTPRequestHandlerFactory {
public:
    explicit ConnectionFactory(const Listener::Handler& handler) : _handler(handler) {}

    Net::HTTPRequestHandler* createRequestHandler(const Net::HTTPServerRequest&) override {
        // The library takes ownership of the raw pointer and deletes it after the request.
        return std::make_unique<Connection>(_handler).release();
    }

private:
    const Listener::Handler& _handler;
};

// The socket already listens when it is returned, so a taken port fails here, before the server
// starts.
Net::ServerSocket listenOn(const std::string& host, int port) {
    try {
        Net::ServerSocket socket;
        // The address may be reused straight after a stop, but the port is never shared with another server.
        socket.bind(Net::SocketAddress(host, static_cast<Poco::UInt16>(port)), true, false);
        socket.listen(Backlog);
        return socket;
    } catch (const Poco::Exception& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, error.displayText()));
    }
}

} // namespace

// The handler must be in place first, because the factory keeps a reference to the member and not
// to the argument.
Listener::Listener(const std::string& host, int port, Handler handler)
    : _handler(std::move(handler)), _threads(std::make_unique<Poco::ThreadPool>(1, MaximumThreads)) {
    auto parameters = Poco::makeAuto<Net::HTTPServerParams>();
    // Each connection carries one request, so an idle client does not hold one of the threads.
    parameters->setKeepAlive(false);
    parameters->setMaxThreads(MaximumThreads);
    // When all threads are busy, this many connections wait and further ones are dropped.
    parameters->setMaxQueued(Backlog);
    parameters->setTimeout(Poco::Timespan(SilenceSeconds, 0));
    _http = std::make_unique<Net::HTTPServer>(Poco::makeShared<ConnectionFactory>(_handler), *_threads,
                                              listenOn(host, port), parameters);
    _http->start();
}

Listener::~Listener() {
    // Accepting ends first, so that no new request can start while the wait for the running ones
    // goes on.
    _http->stop();
    _threads->joinAll();
}

int Listener::port() const {
    // Asks the server for the port actually bound, which differs from the one requested when that
    // was 0.
    return _http->port();
}

} // namespace server
