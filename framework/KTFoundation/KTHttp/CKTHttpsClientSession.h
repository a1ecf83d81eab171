/*
 * Hands the arguments of an HTTPS session on to its gzip-aware base, with the two gzip flags moved
 * to the front. The constructors cover a host and port, a bare context or an existing socket, some
 * of them with a TLS session. The default constructor passes true for acceptGzip and false for
 * gzipRequest.
 */
#pragma once

#include "KTFoundation/KTHttp/GzipSession.h"

namespace KTFramework {

/// An HTTPS session that speaks gzip.
class CKTHttpsClientSession final : public GzipSession<Poco::Net::HTTPSClientSession> {
public:
    using Context = Poco::Net::Context::Ptr;
    using TlsSession = Poco::Net::Session::Ptr;
    using Socket = Poco::Net::SecureStreamSocket;

    CKTHttpsClientSession() : GzipSession(true, false) {}
    // Without a context, POCO takes the default client context of its SSLManager, so that one
    // decides how certificates are checked.
    CKTHttpsClientSession(const std::string& host, Poco::UInt16 port, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, host, port) {}
    CKTHttpsClientSession(const std::string& host, Poco::UInt16 port, const Context& context, bool acceptGzip,
                          bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, host, port, context) {}
    // The TLS session comes from an earlier connection and lets the handshake be shortened.
    CKTHttpsClientSession(const std::string& host, Poco::UInt16 port, const Context& context, const TlsSession& session,
                          bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, host, port, context, session) {}
    CKTHttpsClientSession(const Context& context, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, context) {}
    CKTHttpsClientSession(const Context& context, const TlsSession& session, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, context, session) {}
    CKTHttpsClientSession(const Socket& socket, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, socket) {}
    CKTHttpsClientSession(const Socket& socket, const TlsSession& session, bool acceptGzip, bool gzipRequest)
        : GzipSession(acceptGzip, gzipRequest, socket, session) {}
};

} // namespace KTFramework
