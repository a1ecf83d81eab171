#pragma once

#include "engine/scene/Node.h"

/// Shows its children only inside a region of the screen, which grows with the node's scale but does not move with it.
class ClippingNode : public engine::Node {
public:
    [[nodiscard]] bool getClipsToBounds() const { return _clipsToBounds; }
    void setClipsToBounds(bool clips) { _clipsToBounds = clips; }
    void setClippingRegion(const engine::Rect& region) {
        _region = region;
        setContentSize(region.size());
    }

    [[nodiscard]] std::optional<engine::Rect> getClipRect() const override {
        if (!_clipsToBounds)
            return std::nullopt;
        return engine::Rect(_region.x * getScaleX(), _region.y * getScaleY(), _region.width * getScaleX(),
                            _region.height * getScaleY());
    }

private:
    engine::Rect _region;
    bool _clipsToBounds = false;
};
