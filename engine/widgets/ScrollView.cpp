#include "engine/widgets/ScrollView.h"

namespace engine {

bool ScrollView::init(Size viewSize) {
    setContentSize(viewSize);
    _content = Node::create();
    addChild(_content);
    setScrollSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setScrollSize(Size size) {
    _content->setContentSize(size);
    setOffset({0, getContentSize().height - size.height});
}

void ScrollView::setOffset(Vec2 offset) {
    const float spareWidth = getContentSize().width - _content->getContentSize().width;
    const float spareHeight = getContentSize().height - _content->getContentSize().height;
    _content->setPosition(std::clamp(offset.x, std::min(spareWidth, 0.F), 0.F),
                          std::clamp(offset.y, spareHeight, std::max(spareHeight, 0.F)));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    return isVisibleInTree() && !isClippedAt(touch.location);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    setOffset(getOffset() + convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
}

} // namespace engine
