#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/storage/Value.h"

#include <optional>
#include <string>

// The layout dictionaries that come with the promotion media. Places count from the screen's centre, and file names
// from the folder of the dictionary.

/// A picture and where it goes.
struct PromoPicture final {
    std::string file;
    engine::Vec2 position;
};

/// The countdown to the end of a sale.
struct PromoCountdown final {
    std::optional<PromoPicture> background;
    engine::Vec2 position;
    engine::Color color; ///< Each part is cut to 0 to 255; a missing one is 255.
};

/// The dictionary beside a sale's picture.
struct SaleLayout final {
    /// Drawn only: any tap on the popup acts.
    struct Button {
        std::optional<std::string> background; ///< At the caption's place.
        engine::Vec2 position;
        std::string text;
    };

    std::optional<PromoCountdown> countdown;
    Button button; ///< Also without an entry, with an empty caption.
};

/// A special offer's "meta.plist".
struct OfferLayout final {
    bool empty = true;                     ///< Nothing in it, so the packaged offer stands in.
    std::optional<std::string> background; ///< At the centre; the area that a tap must hit.
    std::optional<PromoPicture> price;     ///< The file is the start of the name, before the currency.
    std::optional<PromoPicture> offer;
    std::optional<PromoCountdown> countdown;
    std::optional<engine::Vec2> label; ///< Where the end is written out, if anywhere.
};

[[nodiscard]] SaleLayout readSaleLayout(const engine::Value& layout);
[[nodiscard]] OfferLayout readOfferLayout(const engine::Value& layout);
