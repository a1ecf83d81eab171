/*
 * Hands the arguments of a plain HTTP session on to its gzip-aware base, which takes the two gzip
 * flags first and the connection's arguments after them. The default constructor passes true for
 * acceptGzip and false for gzipRequest.
 */
#pragma once

#include "KTFoundation/KTHttp/GzipSession.h"

namespace KTFramework {

/// An HTTP session that speaks gzip.
class CKTHttpClientSession final : public GzipSession<Poco::Net::HTTPClientSession> {
public:
    CKTHttpClientSession() : GzipSession(true, false) {}
    CKTHttpClientSession(const std::string& host, Poco::UInt16 port, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, host, port) {}
    CKTHttpClientSession(const Poco::Net::SocketAddress& address, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, address) {}
    CKTHttpClientSession(const Poco::Net::StreamSocket& socket, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, socket) {}
};

} // namespace KTFramework
