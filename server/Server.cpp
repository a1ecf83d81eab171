/*
 * Runs the HTTP server and routes its requests. The listener passes each request to handle, which
 * goes through the interceptor, if there is one, to the API, then cross-promotion, then downloads.
 * Stopping drops only the listener, so the world and the port remain for a later start.
 */
#include "server/Server.h"

#include "server/World.h"
#include "server/api/Api.h"
#include "server/api/CrossPromotion.h"
#include "server/http/Downloads.h"
#include "server/http/Listener.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view ApiPath = "/api/qbnt_api.php";

Options withDefaults(Options options) {
    if (options.catalogueFolder.empty())
        options.catalogueFolder = MERROWDALE_CATALOGUE;
    if (options.filesFolder.empty())
        options.filesFolder = MERROWDALE_SERVER_FILES;
    if (!options.clock)
        options.clock = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    return options;
}

} // namespace

// The shared pointer lets a running request keep its interceptor alive while another thread
// replaces it.
struct Server::Interception final {
    std::mutex mutex;
    std::shared_ptr<const Interceptor> current;
};

Server::Server(Options options)
    : _options(withDefaults(std::move(options))), _world(std::make_unique<World>(_options)),
      _interception(std::make_unique<Interception>()) {
    start();
    // Port 0 makes the listener choose one. Storing it makes url correct and lets start reuse the
    // same port.
    _options.port = _listener->port();
}

Server::~Server() {
    // The listener must go first: its requests use the world and the interception, and the latter
    // would otherwise be destroyed before it.
    stop();
}

void Server::stop() {
    _listener.reset();
}

void Server::start() {
    // Does nothing while the server is already listening.
    if (!_listener)
        _listener = std::make_unique<Listener>(_options.host, _options.port, std::bind_front(&Server::handle, this));
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", _options.host, _options.port);
}

void Server::intercept(Interceptor interceptor) {
    const std::scoped_lock lock(_interception->mutex);
    _interception->current = interceptor ? std::make_shared<const Interceptor>(std::move(interceptor)) : nullptr;
}

Response Server::handle(const Request& request) {
    const auto serve = [&] {
        if (request.path == ApiPath)
            return answerApi(*_world, request);
        if (auto response = answerCrossPromotion(*_world, request))
            return std::move(*response);
        return download(_world->catalogue(), _options.filesFolder, request.path);
    };
    // The lock covers only the copying of the pointer, so an interceptor may block, or call
    // intercept itself, without holding up other requests.
    std::unique_lock lock(_interception->mutex);
    const auto interceptor = _interception->current;
    lock.unlock();
    return interceptor ? (*interceptor)(request, serve) : serve();
}

} // namespace server
