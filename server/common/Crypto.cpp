/*
 * Produces random tokens as hexadecimal text, raw SHA-256 digests and Base64 text.
 */
#include "server/common/Crypto.h"

#include <Poco/Base64Encoder.h>
#include <Poco/RandomStream.h>
#include <Poco/SHA2Engine.h>
#include <sstream>

namespace server {

std::string randomToken() {
    Poco::DigestEngine::Digest bytes(16);
    Poco::RandomInputStream().read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return Poco::DigestEngine::digestToHex(bytes);
}

std::string sha256(std::string_view data) {
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(data.data(), data.size());
    const auto& digest = engine.digest();
    return {digest.begin(), digest.end()};
}

std::string base64(std::string_view bytes) {
    std::ostringstream text;
    Poco::Base64Encoder encoder(text);
    // Zero turns off the encoder's line breaks, which would otherwise split long output.
    encoder.rdbuf()->setLineLength(0);
    encoder << bytes;
    // Closing writes the last group of characters with its padding; without it the end of the text
    // would be missing.
    encoder.close();
    return text.str();
}

} // namespace server
