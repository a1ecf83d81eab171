/*
 * Builds the session for one request, ready to connect: plain or TLS, tied to the shared breaker,
 * with its time-out and proxy set. CreateSession picks the type by the config's https flag, and
 * for TLS it first gets a context from contextFor that is bound to the url's host. A context
 * therefore fits one host and must not be reused for another.
 */
#include "KTFoundation/KTHttp/CKTHttp.h"

#include "Generic/src/KTLoggerUtil.h"
#include "KTFoundation/KTHttp/CKTHttpClientSession.h"
#include "KTFoundation/KTHttp/CKTHttpsClientSession.h"

#include <Poco/Net/SSLException.h>
#include <Poco/URI.h>
#include <openssl/ssl.h>

namespace KTFramework {
namespace {

using Poco::Net::Context;

constexpr int verificationDepth = 9;
constexpr auto cipherList = "ALL:!ADH:!LOW:!EXP:!MD5:@STRENGTH";

/// Accepts only a certificate for this host from one of the system's authorities.
Context::Ptr contextFor(const std::string& host) {
    Context::Params params;
    params.verificationMode = Context::VERIFY_STRICT;
    params.verificationDepth = verificationDepth;
    params.loadDefaultCAs = true;
    params.cipherList = cipherList;
    auto context = Poco::makeAuto<Context>(Context::CLIENT_USE, params);

    // The handshake itself checks the name, so that no way of connecting, a proxy's tunnel included, can skip it.
    X509_VERIFY_PARAM* expected = SSL_CTX_get0_param(context->sslContext());
    // A numeric address is tried first; the call returns 0 for anything else, and the text is then
    // set as a host name. If neither is accepted, no session is made. The parameters belong to the
    // context, so they are not freed here.
    if (!X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str()) &&
        !X509_VERIFY_PARAM_set1_host(expected, host.data(), host.size()))
        throw Poco::Net::SSLContextException("not a host name", host);
    return context;
}

// setBreaker is called while the concrete type is still known. Returning the base pointer gives
// both branches in CreateSession the same type.
template <class SessionType, class... Args>
std::unique_ptr<Poco::Net::HTTPClientSession> makeSession(ConnectionBreaker& breaker, const Args&... args) {
    auto session = std::make_unique<SessionType>(args...);
    session->setBreaker(breaker);
    return session;
}

} // namespace

std::unique_ptr<CKTHttp::Session> CKTHttp::CreateSession(const Poco::URI& url, const KTHttpReqConfig& config,
                                                         const KTHttpProxySetting& proxy) {
    // A url such as "/path" parses without a host, and is refused here before a context or session
    // is built for it.
    const std::string& host = url.getHost();
    if (host.empty())
        throw Poco::URISyntaxException("no host", url.toString());

    auto session = config.https ? makeSession<CKTHttpsClientSession>(_breaker, host, url.getPort(), contextFor(host),
                                                                     config.acceptGzip, config.gzipRequest)
                                : makeSession<CKTHttpClientSession>(_breaker, host, url.getPort(), config.acceptGzip,
                                                                    config.gzipRequest);
    // The first argument counts seconds and the second microseconds, so a timeout of 30 means 30
    // seconds.
    session->setTimeout(Poco::Timespan(config.timeout, 0));
    ApplyProxySetting(*session, proxy);
    return session;
}

void CKTHttp::ApplyProxySetting(Session& session, const KTHttpProxySetting& proxy) {
    if (proxy.type != KTHttpProxySetting::HttpProxy)
        return;

    if (proxy.userName.empty()) {
        KT_LOG(Debug, "proxy empty username");
    } else {
        session.setProxyCredentials(proxy.userName, proxy.password);
        KT_LOG(Debug, "Proxy username : %s ", proxy.userName.c_str());
    }

    // Port 0 means that none was given: just the host is set, and the session keeps the proxy port
    // it already has.
    if (proxy.port == 0) {
        session.setProxyHost(proxy.host);
        KT_LOG(Debug, "Proxy host : %s ", proxy.host.c_str());
    } else {
        session.setProxy(proxy.host, static_cast<Poco::UInt16>(proxy.port));
        KT_LOG(Debug, "Proxy host : %s ; Proxy Port : %d ", proxy.host.c_str(), proxy.port);
    }
}

} // namespace KTFramework
