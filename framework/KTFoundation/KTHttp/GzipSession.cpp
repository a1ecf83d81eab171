#include "KTFoundation/KTHttp/GzipSession.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTFoundation/KTHttp/CKTHttpClientSessionHelper.h"
#include "KTFoundation/KTHttp/ConnectionBreaker.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/NetException.h>

namespace KTFramework {
namespace {

constexpr auto logSource = "CKTHttpClientSession";

} // namespace

template <class Base>
GzipSession<Base>::~GzipSession() {
    if (_breaker)
        _breaker->release();
}

template <class Base>
std::ostream& GzipSession<Base>::sendRequest(Poco::Net::HTTPRequest& request) {
    // They stand on the base's streams, which a new request replaces.
    _deflater.reset();
    _inflater.reset();
    _bodyIsFramed = false;

    if (_acceptGzip)
        addHeader(request, "Accept-Encoding", "gzip,deflate");
    if (!_gzipRequest)
        return Base::sendRequest(request);

    addHeader(request, "Content-Encoding", "gzip");
    request.erase(Poco::Net::HTTPMessage::CONTENT_LENGTH);
    request.setChunkedTransferEncoding(true);
    _deflater = std::make_unique<Poco::DeflatingOutputStream>(Base::sendRequest(request),
                                                              Poco::DeflatingStreamBuf::STREAM_GZIP);
    return *_deflater;
}

template <class Base>
std::istream& GzipSession<Base>::receiveResponse(Poco::Net::HTTPResponse& response) {
    if (const auto deflater = std::move(_deflater))
        deflater->close();

    std::istream& body = receiveHead(response);
    _bodyIsFramed = response.hasContentLength() || response.getChunkedTransferEncoding();
    if (!CKTHttpClientSessionHelper::GZipEncoded(response)) {
        KT_LOG(Debug, "%s Receving Normal Response", protocol());
        return body;
    }
    KT_LOG(Debug, "%s Receving GZIP-encoded Response", protocol());
    _inflater = std::make_unique<Poco::InflatingInputStream>(body, Poco::InflatingStreamBuf::STREAM_GZIP);
    return *_inflater;
}

template <class Base>
std::istream& GzipSession<Base>::receiveHead(Poco::Net::HTTPResponse& response) try {
    return Base::receiveResponse(response);
} catch (const Poco::SyntaxException& error) {
    // Before any header it is the status that is no number: a malformed response like the others.
    if (response.empty())
        throw Poco::Net::MessageException("Invalid HTTP status code", error);
    throw;
}

template <class Base>
void GzipSession<Base>::connect(const Poco::Net::SocketAddress& address) {
    if (_breaker && !this->secure()) {
        // Made ahead, so that a connect that hangs can be cut too. A secure session makes its own socket.
        this->attachSocket(Poco::Net::StreamSocket(address.family()));
        _breaker->watch(this->socket().impl()->sockfd());
    }
    Base::connect(address);
    if (_breaker)
        _breaker->watch(this->socket().impl()->sockfd());
}

template <class Base>
int GzipSession<Base>::read(char* buffer, std::streamsize length) {
    const int received = Base::read(buffer, length);
    // POCO's body streams take an early close for the end of the body.
    if (received == 0 && _bodyIsFramed)
        this->setException(Poco::Net::ConnectionResetException("the body was cut short"));
    return received;
}

template <class Base>
void GzipSession<Base>::addHeader(Poco::Net::HTTPRequest& request, const char* name, const char* value) const {
    request.add(name, value);
    KT_LOG(Debug, "%s Added Request with flag[%s:%s]", protocol(), name, value);
}

template class GzipSession<Poco::Net::HTTPClientSession>;
template class GzipSession<Poco::Net::HTTPSClientSession>;

} // namespace KTFramework
