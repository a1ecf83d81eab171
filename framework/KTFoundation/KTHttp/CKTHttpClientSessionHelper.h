#pragma once

#include <Poco/Net/HTTPResponse.h>
#include <Poco/StringTokenizer.h>

namespace KTFramework {

/// What the plain and the secure session ask of a response.
class CKTHttpClientSessionHelper final {
public:
    CKTHttpClientSessionHelper() = delete;

    [[nodiscard]] static bool GZipEncoded(const Poco::Net::HTTPResponse& response) {
        using Tokens = Poco::StringTokenizer;
        const Tokens encodings(response.get("Content-Encoding", Poco::Net::HTTPMessage::EMPTY), ",",
                               Tokens::TOK_TRIM | Tokens::TOK_IGNORE_EMPTY);
        return encodings.has("gzip");
    }
};

} // namespace KTFramework
