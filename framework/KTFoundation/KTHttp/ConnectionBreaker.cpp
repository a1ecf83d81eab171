/*
 * Lets another thread cut the connection in use. It holds its own duplicate of the descriptor, so
 * trip cannot hit a number that was closed and reused; once tripped, watch throws and accepts no
 * further socket.
 */
#include "KTFoundation/KTHttp/ConnectionBreaker.h"

#include <Poco/Net/NetException.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace KTFramework {

void ConnectionBreaker::watch(int socket) {
    release();
    const std::lock_guard lock(_mutex);
    if (_tripped)
        throw Poco::Net::ConnectionAbortedException();
    _socket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
}

void ConnectionBreaker::release() {
    const std::lock_guard lock(_mutex);
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
}

void ConnectionBreaker::trip() {
    const std::lock_guard lock(_mutex);
    _tripped = true;
    if (_socket >= 0)
        ::shutdown(_socket, SHUT_RDWR);
}

} // namespace KTFramework
