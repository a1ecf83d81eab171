#pragma once

#include "server/Exchange.h"

#include <memory>

namespace Poco {
class ThreadPool;
}

namespace Poco::Net {
class HTTPServer;
}

namespace server {

/// Speaks HTTP for as long as it lives, handing each request to the handler on a thread of its own.
class Listener final {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Throws `std::runtime_error` when the address cannot be listened on.
    Listener(const std::string& host, int port, Handler handler);
    /// Waits for the requests in progress.
    ~Listener();

    [[nodiscard]] int port() const;

private:
    Handler _handler;
    std::unique_ptr<Poco::ThreadPool> _threads;
    std::unique_ptr<Poco::Net::HTTPServer> _http;
};

} // namespace server
