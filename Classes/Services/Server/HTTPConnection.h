#pragma once

#include <memory>
#include <string>

namespace MobileGame {

/// A blocking HTTP client for small things such as pictures.
class HTTPConnection final {
public:
    HTTPConnection();
    ~HTTPConnection();

    void prepareRequest(const std::string& host, const std::string& path, const std::string& method,
                        unsigned short port = 80);
    /// Sends the prepared request and gives the body of the answer, whatever its status. Throws Poco::Exception.
    [[nodiscard]] std::string getRespString(const std::string& body);

private:
    struct Exchange;

    std::unique_ptr<Exchange> _exchange;
};

} // namespace MobileGame
