#pragma once

#include <mutex>

namespace KTFramework {

/// Lets another thread cut the connection on which a worker is blocked. It watches one socket at a time.
class ConnectionBreaker final {
public:
    ~ConnectionBreaker() { release(); }

    /// Throws `Poco::Net::ConnectionAbortedException` once the breaker has tripped.
    void watch(int socket);
    void release();
    /// Cuts the watched connection, and refuses every later one.
    void trip();

private:
    std::mutex _mutex;
    int _socket = -1; ///< A duplicate: the worker may close its own at any moment, and the number then be reused.
    bool _tripped = false;
};

} // namespace KTFramework
