#pragma once

#include <Poco/DeflatingStream.h>
#include <Poco/InflatingStream.h>
#include <Poco/Net/HTTPSClientSession.h>

#include <memory>
#include <utility>

namespace KTFramework {

class ConnectionBreaker;

/// What the plain and the secure session add to POCO's: gzip both ways, and noticing a body that was cut short,
/// which then shows as the session's `networkException`.
template <class Base>
class GzipSession : public Base {
public:
    ~GzipSession() override;

    /// A compressed body is sent in chunks, since its length is not known beforehand.
    std::ostream& sendRequest(Poco::Net::HTTPRequest& request) override;
    std::istream& receiveResponse(Poco::Net::HTTPResponse& response) override;

    /// The breaker must outlive the session.
    void setBreaker(ConnectionBreaker& breaker) { _breaker = &breaker; }

protected:
    template <class... Args>
    GzipSession(bool acceptGzip, bool gzipRequest, Args&&... args)
        : Base(std::forward<Args>(args)...), _gzipRequest(gzipRequest), _acceptGzip(acceptGzip) {}

    void connect(const Poco::Net::SocketAddress& address) override;
    int read(char* buffer, std::streamsize length) override;

private:
    [[nodiscard]] const char* protocol() const { return this->secure() ? "HTTPS" : "HTTP"; }
    std::istream& receiveHead(Poco::Net::HTTPResponse& response);
    void addHeader(Poco::Net::HTTPRequest& request, const char* name, const char* value) const;

    std::unique_ptr<Poco::DeflatingOutputStream> _deflater;
    std::unique_ptr<Poco::InflatingInputStream> _inflater;
    bool _gzipRequest;
    bool _acceptGzip;
    bool _bodyIsFramed = false; ///< Its end is announced, by a length or by chunks, and not by closing.
    ConnectionBreaker* _breaker = nullptr;
};

extern template class GzipSession<Poco::Net::HTTPClientSession>;
extern template class GzipSession<Poco::Net::HTTPSClientSession>;

} // namespace KTFramework
