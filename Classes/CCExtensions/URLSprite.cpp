#include "CCExtensions/URLSprite.h"

#include "Services/Server/HTTPConnection.h"
#include "engine/render/TextureCache.h"

#include <Poco/URI.h>

namespace MobileGame {
namespace {

constexpr unsigned short defaultPort = 80;

/// Empty on any failure.
std::string fetch(const std::string& url) {
    try {
        const Poco::URI uri(url);
        const unsigned short port = uri.getSpecifiedPort();
        HTTPConnection connection;
        connection.prepareRequest(uri.getHost(), uri.getPathAndQuery(), "GET", port != 0 ? port : defaultPort);
        return connection.getRespString({});
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

URLSprite* URLSprite::createWithUrl(const std::string& url, float maxWidth) {
    auto* sprite = engine::make<URLSprite>();
    return sprite && sprite->initWithUrl(url, maxWidth) ? sprite : nullptr;
}

bool URLSprite::initWithUrl(const std::string& url, float maxWidth) {
    engine::TextureCache& cache = engine::TextureCache::shared();
    engine::Texture* texture = cache.getTexture(url);
    if (!texture)
        texture = cache.addImageBytes(url, fetch(url));
    if (!texture)
        return false;
    setTexture(texture);
    if (const float width = getContentSize().width; maxWidth > 0 && width > maxWidth)
        setScale(maxWidth / width);
    return true;
}

} // namespace MobileGame
