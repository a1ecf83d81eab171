#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace MobileGame {

/// A picture from the web. The first use of an address blocks the GL thread until it has been fetched.
class URLSprite final : public engine::Sprite {
public:
    /// A picture wider than a positive `maxWidth` is scaled down to it. Null when no image can be had.
    [[nodiscard]] static URLSprite* createWithUrl(const std::string& url, float maxWidth = 0);

    bool initWithUrl(const std::string& url, float maxWidth);
};

} // namespace MobileGame
