/*
 * Performs a blocking HTTP exchange through Poco in two steps. prepareRequest builds the session,
 * request and response as one object, and getRespString sends the body and reads the whole answer.
 * The order matters: without a prepared exchange, getRespString throws.
 */
#include "Services/Server/HTTPConnection.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/StreamCopier.h>

namespace MobileGame {
namespace {
constexpr long TimeoutSeconds = 5;
constexpr std::size_t ChunkBytes = 8192;
} // namespace

struct HTTPConnection::Exchange {
    Exchange(const std::string& host, unsigned short port, const std::string& method, const std::string& path)
        : session(host, port), request(method, path, Poco::Net::HTTPMessage::HTTP_1_1) {}

    Poco::Net::HTTPClientSession session;
    Poco::Net::HTTPRequest request;
    Poco::Net::HTTPResponse response;
};

// Defined here, where Exchange is complete, because unique_ptr needs the full type to delete it.
HTTPConnection::HTTPConnection() = default;
HTTPConnection::~HTTPConnection() = default;

void HTTPConnection::prepareRequest(const std::string& host, const std::string& path, const std::string& method,
                                    unsigned short port) {
    // Replaces an earlier exchange, whose session is destroyed with it.
    _exchange = std::make_unique<Exchange>(host, port, method, path);
}

std::string HTTPConnection::getRespString(const std::string& body) {
    if (!_exchange)
        throw Poco::IllegalStateException("No request has been prepared");
    auto& [session, request, response] = *_exchange;
    session.setTimeout(Poco::Timespan(TimeoutSeconds, 0));
    session.sendRequest(request) << body << std::flush;

    std::string answer;
    // The returned stream belongs to the session, so the body is copied out while the session is
    // alive.
    Poco::StreamCopier::copyToString(session.receiveResponse(response), answer, ChunkBytes);
    // The stream swallows what goes wrong in the body; the session remembers it.
    if (const Poco::Exception* error = session.networkException())
        error->rethrow();
    return answer;
}

} // namespace MobileGame
