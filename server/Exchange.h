#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// One HTTP request, its form already decoded.
struct Request final {
    /// Empty when the form has no such field. A JSON field keeps its closing newline.
    [[nodiscard]] std::string field(const std::string& name) const;
    /// "game/buy_card" and the like; empty for a download or a request for information alone.
    [[nodiscard]] std::string command() const;
    /// Whether "getinfo" names this information block.
    [[nodiscard]] bool asksFor(const std::string& block) const;

    std::string host; ///< The server as the client addressed it, with the port.
    std::string path;
    std::map<std::string, std::string> fields;
    bool malformed = false; ///< The form could not be decoded.
};

struct Response final {
    /// The connection is closed without a byte of an answer.
    [[nodiscard]] static Response none() { return {.status = 0, .body = {}}; }
    /// A well-formed reply with "suc" 0.
    [[nodiscard]] static Response refusal(std::string_view message);

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// Stands between the network and the server. `serve` lets the server act and gives its answer; an interceptor may
/// skip it, change the answer, or block before or after it. Runs on the connection's own thread with no lock held.
using Interceptor = std::function<Response(const Request& request, const std::function<Response()>& serve)>;

} // namespace server
