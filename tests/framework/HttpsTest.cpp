#include "tests/framework/HttpFixture.h"
#include "tests/support/TempFolder.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketStream.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace test {
namespace {

template <auto release, class T>
std::shared_ptr<T> owned(T* object) {
    return {object, release};
}

/// A self-signed certificate for one name, such as "IP:127.0.0.1" or "DNS:example.test".
struct Identity final {
    explicit Identity(const char* name) {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        X509_add_ext(
            x509, owned<X509_EXTENSION_free>(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name)).get(),
            -1);
        X509_set_pubkey(x509, key.get());
        X509_sign(x509, key.get(), EVP_sha256());
    }

    std::shared_ptr<EVP_PKEY> key = owned<EVP_PKEY_free>(EVP_EC_gen("P-256"));
    std::shared_ptr<X509> certificate = owned<X509_free>(X509_new());
};

/// Answers one request over TLS, after granting a tunnel when it plays the proxy as well.
void serveOnce(Poco::Net::ServerSocket& listener, const Identity& identity, bool asProxy) {
    if (!listener.poll(Poco::Timespan(patienceMilliseconds * 1000), Poco::Net::Socket::SELECT_READ))
        return;
    Poco::Net::StreamSocket socket = listener.acceptConnection();
    if (asProxy) {
        Poco::Net::SocketStream stream(socket);
        Poco::Net::HTTPRequest request;
        request.read(stream);
        EXPECT_EQ(request.getMethod(), "CONNECT");
        stream << "HTTP/1.1 200 OK\r\n\r\n" << std::flush;
    }

    const auto context = owned<SSL_CTX_free>(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(context.get(), identity.certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), identity.key.get());
    const auto tls = owned<SSL_free>(SSL_new(context.get()));
    SSL_set_fd(tls.get(), socket.impl()->sockfd());
    if (SSL_accept(tls.get()) != 1)
        return;
    std::string request;
    for (char byte = 0; !request.ends_with(boundary + "--\r\n") && SSL_read(tls.get(), &byte, 1) == 1;)
        request += byte;
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + gzipped("secret");
    SSL_write(tls.get(), reply.data(), static_cast<int>(reply.size()));
    SSL_shutdown(tls.get());
}

class Https : public HttpFixture {
protected:
    Https() {
        config.https = true;
        config.maxRetry = 0;
        setenv("SSL_CERT_FILE", authorities.c_str(), 1);
    }
    ~Https() override { unsetenv("SSL_CERT_FILE"); }

    void trust(const Identity& identity) {
        PEM_write_bio_X509(owned<BIO_free>(BIO_new_file(authorities.c_str(), "a")).get(), identity.certificate.get());
    }

    TempFolder folder;
    const std::string authorities = folder / "authorities.pem";
};

TEST_F(Https, AcceptsOnlyATrustedCertificateForTheHost) {
    const Identity loopback("IP:127.0.0.1");
    const Identity elsewhere("DNS:far.invalid");
    const Identity untrusted("IP:127.0.0.1");
    trust(loopback);
    trust(elsewhere);

    const struct {
        const char* what;
        const Identity& shown;
        const char* tunnelTo;
        bool accepted;
    } cases[] = {
        {"trusted", loopback, nullptr, true},
        {"untrusted", untrusted, nullptr, false},
        {"for another host", elsewhere, nullptr, false},
        {"trusted, through a proxy", elsewhere, "https://far.invalid/", true},
        {"for the proxy and not the host", loopback, "https://far.invalid/", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Poco::Net::ServerSocket listener(Poco::Net::SocketAddress("127.0.0.1", 0));
        const Poco::Net::SocketAddress address = listener.address();
        const std::jthread serving([&] { serveOnce(listener, each.shown, each.tunnelTo != nullptr); });
        proxy = {};
        if (each.tunnelTo)
            proxy = {IKTHttp::KTHttpProxySetting::HttpProxy, "", "", "127.0.0.1", address.port()};

        const auto output = send(each.tunnelTo ? each.tunnelTo : "https://" + address.toString() + "/");
        EXPECT_EQ(output.result, each.accepted ? Result::Done : Result::MaxRetryReached);
        EXPECT_EQ(output.body, each.accepted ? "secret" : "");
    }
}

} // namespace
} // namespace test
