#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct HttpRequest final {
    /// Empty when it was not sent. The name is in lower case.
    [[nodiscard]] std::string header(const std::string& name) const;
    /// The decoded field of a URL-encoded body; empty when it was not sent.
    [[nodiscard]] std::string field(const std::string& name) const;

    std::string method;
    std::string target; ///< The path with its query.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpResponse final {
    [[nodiscard]] static HttpResponse ok(std::string body) { return {200, std::move(body)}; }
    /// Exactly these bytes, and then the connection closes.
    [[nodiscard]] static HttpResponse bytes(std::string raw) { return {0, {}, {}, std::move(raw)}; }
    [[nodiscard]] static HttpResponse dropped() { return bytes(""); }

    int status = 200;
    std::string body{};
    std::map<std::string, std::string> headers{};
    std::optional<std::string> raw{};
};

/// A real HTTP server on a free loopback port that answers as the test tells it: first with the queued responses, then
/// through the handler, and without one with 404. It takes one request a connection, each on a thread of its own.
class LoopbackServer final {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit LoopbackServer(Handler handler = nullptr);
    ~LoopbackServer();

    [[nodiscard]] int port() const;
    /// "http://127.0.0.1:port" and the path.
    [[nodiscard]] std::string url(const std::string& path = "") const;
    /// An address at which every connection is refused.
    [[nodiscard]] static std::string deadUrl(const std::string& path = "");

    void enqueue(HttpResponse response);
    void setHandler(Handler handler);

    /// From `hold` until `release` requests are recorded but not answered.
    void hold();
    void release();

    [[nodiscard]] std::vector<HttpRequest> requests() const;
    /// False when they have not come within ten seconds.
    [[nodiscard]] bool waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace test
