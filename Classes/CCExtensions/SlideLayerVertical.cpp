#include "CCExtensions/SlideLayerVertical.h"

#include "engine/input/TouchDispatcher.h"

using namespace engine;

namespace {

constexpr int priorityAheadOfParent = 3;
constexpr float overscroll = 10;

} // namespace

SlideLayerVertical* SlideLayerVertical::create(int x, int y, int width, int height) {
    return make<SlideLayerVertical>(x, y, width, height);
}

bool SlideLayerVertical::init(int x, int y, int width, int height) {
    setClippingArea(x, y, width, height);
    _touchArea = {x, y, width, height};
    _content = Node::create();
    addChild(_content);
    setTouchEnabled(true);
    return true;
}

void SlideLayerVertical::addChildNode(Node* node, float height) {
    _content->addChild(node);
    _totalHeight += height;
}

void SlideLayerVertical::cleanAllChildNode() {
    _content->removeAllChildren();
    _content->setPosition(0, 0);
    _totalHeight = 0;
}

void SlideLayerVertical::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addHandler(this, _parentTouchPriority - priorityAheadOfParent);
}

bool SlideLayerVertical::onTouchBegan(const Touch& touch) {
    _reachedEnd = false;
    return isVisibleInTree() && _touchArea.contains(convertToNodeSpace(touch.location));
}

void SlideLayerVertical::onTouchMoved(const Touch& touch) {
    const float y = _content->getPositionY() + touch.delta().y;
    const float end = _totalHeight - _touchArea.height;
    if (y > 0 && y < end + overscroll) {
        _content->setPositionY(y);
        _reachedEnd = false;
    } else if (y >= end) {
        _reachedEnd = true;
    }
}

void SlideLayerVertical::onTouchEnded(const Touch& /*touch*/) {
    if (std::exchange(_reachedEnd, false) && _delegate)
        _delegate->reachBottom();
}
