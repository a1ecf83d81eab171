#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A window onto a larger content node, which the finger drags along the axes on which it does not fit.
class ScrollView : public Layer {
public:
    [[nodiscard]] static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }
    using Layer::init;
    bool init(Size viewSize);

    /// What scrolls is added to this node.
    [[nodiscard]] Node* getContent() const { return _content; }
    /// Sizes the content and shows its top left corner.
    void setScrollSize(Size size);
    /// The content's position, held to where it covers the view.
    void setOffset(Vec2 offset);
    [[nodiscard]] Vec2 getOffset() const { return _content->getPosition(); }

    [[nodiscard]] std::optional<Rect> getClipRect() const override { return getWorldBoundingBox(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    RefPtr<Node> _content;
};

} // namespace engine
