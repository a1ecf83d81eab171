#include "Services/Replies/PromotionLayouts.h"

#include <algorithm>
#include <cstdint>

using engine::Value;

namespace {

engine::Vec2 positionIn(const Value& layout, const std::string& prefix = {}) {
    return {layout[prefix + "position-x"].asFloat(), layout[prefix + "position-y"].asFloat()};
}

PromoPicture pictureIn(const Value& layout) {
    return {layout["file"].asString(), positionIn(layout)};
}

std::uint8_t colorPart(const Value& value) {
    return static_cast<std::uint8_t>(std::clamp(value.asInt(255), 0, 255));
}

std::optional<PromoCountdown> countdownIn(const Value& layout) {
    if (!layout.isDictionary())
        return std::nullopt;
    PromoCountdown countdown;
    if (layout.contains("bg-file"))
        countdown.background = PromoPicture{layout["bg-file"].asString(), positionIn(layout, "bg-")};
    countdown.position = positionIn(layout);
    countdown.color = {colorPart(layout["color_r"]), colorPart(layout["color_g"]), colorPart(layout["color_b"])};
    return countdown;
}

std::optional<PromoPicture> optionalPictureIn(const Value& layout) {
    return layout.isNull() ? std::nullopt : std::optional(pictureIn(layout));
}

} // namespace

SaleLayout readSaleLayout(const Value& layout) {
    SaleLayout read;
    read.countdown = countdownIn(layout["countdown-label"]);
    const Value& button = layout["button"];
    if (button.contains("bg-file"))
        read.button.background = button["bg-file"].asString();
    read.button.position = positionIn(button);
    read.button.text = button["text"].asString();
    return read;
}

OfferLayout readOfferLayout(const Value& layout) {
    OfferLayout read;
    read.empty = layout.asDictionary().empty();
    if (layout.contains("background"))
        read.background = layout["background"]["file"].asString();
    read.price = optionalPictureIn(layout["price"]);
    read.offer = optionalPictureIn(layout["offer"]);
    read.countdown = countdownIn(layout["countdown-label"]);
    if (layout.contains("label"))
        read.label = positionIn(layout["label"]);
    return read;
}
