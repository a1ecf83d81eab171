#pragma once

#include "CCExtensions/ClipLayer.h"
#include "CCExtensions/SlideCallbackDelegate.h"

/// A clipped list that the finger drags up and down.
class SlideLayerVertical final : public ClipLayer {
public:
    [[nodiscard]] static SlideLayerVertical* create(int x, int y, int width, int height);
    using ClipLayer::init;
    bool init(int x, int y, int width, int height);

    /// The caller places the row; the height only lengthens the way that the list can be dragged.
    void addChildNode(engine::Node* node, float height);
    void cleanAllChildNode();

    void setParenTouchPriority(int priority) { _parentTouchPriority = priority; }
    /// Not owned.
    void setSlideCallbackDelegate(SlideCallbackDelegate* delegate) { _delegate = delegate; }
    [[nodiscard]] engine::Rect getTouchArea() const { return _touchArea; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Rect _touchArea;
    engine::RefPtr<engine::Node> _content;
    float _totalHeight = 0;
    bool _reachedEnd = false;
    int _parentTouchPriority = 0;
    SlideCallbackDelegate* _delegate = nullptr;
};
