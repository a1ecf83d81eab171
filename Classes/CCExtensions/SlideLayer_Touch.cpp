#include "CCExtensions/SlideLayer.h"

#include "GameLayer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float swipeDistance = 50;
constexpr float swipeDrift = 50;

void showOnFace(const Node& node, const std::string& frameName) {
    auto* face = node.getChildByTag<Sprite>(SlideLayer::faceTag);
    if (SpriteFrame* frame = SpriteFrameCache::shared().getFrame(frameName); face && frame)
        face->setSpriteFrame(frame);
}

} // namespace

void SlideLayer::setNodeButton(NodeCallback callback, const std::string& normalFrame, const std::string& pressedFrame,
                               bool lockMode) {
    _onNodeTapped = std::move(callback);
    _normalFrame = normalFrame;
    _pressedFrame = pressedFrame;
    _lockMode = lockMode;
}

void SlideLayer::registerWithTouchDispatcher() {
    const GameLayer* owner = nullptr;
    for (const Node* ancestor = getParent(); ancestor && !owner; ancestor = ancestor->getParent())
        owner = dynamic_cast<const GameLayer*>(ancestor);
    if (!owner)
        return;
    setTouchPriority(owner->getTouchPriority() - GameLayer::SliderLead);
    ClipLayer::registerWithTouchDispatcher();
}

bool SlideLayer::onTouchBegan(const Touch& touch) {
    if (std::exchange(_passTouch, false))
        return false;
    const Vec2 point = convertToNodeSpace(touch.location);
    if (_sliding || !isVisibleInTree() || !_view.contains(point))
        return false;
    _swiped = false;
    _touchStart = point;

    if (Node* node = nodeAt(touch)) {
        releasePressedNode();
        showOnFace(*node, _pressedFrame);
        _pressedNode = node;
    }
    return true;
}

void SlideLayer::onTouchMoved(const Touch& touch) {
    releasePressedNode();
    const Vec2 distance = convertToNodeSpace(touch.location) - _touchStart;
    if (_sliding || std::abs(distance.y) >= swipeDrift || std::abs(distance.x) <= swipeDistance)
        return;
    _swiped = true;
    showPage(distance.x > 0 ? _page - 1 : _page + 1);
}

void SlideLayer::onTouchEnded(const Touch& touch) {
    if (_swiped)
        return;
    if (!_lockMode)
        releasePressedNode();
    if (Node* node = nodeAt(touch)) {
        // A copy, as the callback may set another.
        const NodeCallback callback = _onNodeTapped;
        callback(node);
    }
    if (_passTouchEnabled)
        passOn(touch);
}

void SlideLayer::onTouchCancelled(const Touch& /*touch*/) {
    if (!_lockMode)
        releasePressedNode();
}

Node* SlideLayer::nodeAt(const Touch& touch) const {
    if (!_onNodeTapped)
        return nullptr;
    const Vec2 point = convertToNodeSpace(touch.location) - Vec2(_content->getPositionX(), 0);
    for (int index = 0; index < _content->getChildCount(); ++index) {
        Node* node = _content->getChildren()[index];
        const Node* face = node->getChildByTag(faceTag);
        if (!face)
            continue;
        const Size faceSize(face->getContentSize().width * face->getScaleX(),
                            face->getContentSize().height * face->getScaleY());
        const Rect box = _positionType == NodePositionType::Centered
                             ? Rect(node->getPosition() - faceSize.center(), faceSize)
                             : Rect(node->getPosition(), Size(_spacing.x, _spacing.y));
        if (box.contains(point))
            return index / nodesPerPage() == _page ? node : nullptr;
    }
    return nullptr;
}

void SlideLayer::releasePressedNode() {
    if (_pressedNode)
        showOnFace(*_pressedNode, _normalFrame);
    _pressedNode = nullptr;
}

void SlideLayer::passOn(const Touch& touch) {
    const Touch tap = touch;
    _passTouch = true;
    TouchDispatcher::shared().dispatch(TouchPhase::Began, tap.id, tap.location);
    TouchDispatcher::shared().dispatch(TouchPhase::Ended, tap.id, tap.location);
    // A handler ahead of the pager may have swallowed the copy, which must not cost the player the next real touch.
    _passTouch = false;
}
