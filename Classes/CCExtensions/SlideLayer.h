#pragma once

#include "CCExtensions/ClipLayer.h"

#include <functional>

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

/// A clipped pager: a grid of nodes shown a page at a time, with page dots and two arrows.
/// Set the layout, and give it its parent (which gets the arrows), before adding nodes.
class SlideLayer final : public ClipLayer {
public:
    /// Where a node can be tapped.
    enum class NodePositionType {
        Centered, ///< On its face, taken to be centred on the node's position.
        Corner,   ///< In its whole grid cell, which has the node's position at the bottom left.
    };
    using NodeCallback = std::function<void(engine::Node* node)>;

    /// The tag of the child that stands for a node as a button. A node without one cannot be tapped.
    static constexpr int faceTag = 1;

    [[nodiscard]] static SlideLayer* create(int x, int y, int width, int height);
    ~SlideLayer() override;
    using ClipLayer::init;
    bool init(int x, int y, int width, int height);

    void setNode1Pos(engine::Vec2 position) { _firstNodePosition = position; }
    void setOffSetX(float spacing) { _spacing.x = spacing; }
    [[nodiscard]] float getOffSetX() const { return _spacing.x; }
    void setOffSetY(float spacing) { _spacing.y = spacing; }
    [[nodiscard]] float getOffSetY() const { return _spacing.y; }
    void setNodePerPageInX(int count) { _columns = std::max(count, 1); }
    void setNodePerPageInY(int count) { _rows = std::max(count, 1); }
    void setNodePositionType(NodePositionType type) { _positionType = type; }
    void setSlideMove(float distance) { _slideDistance = distance; }
    [[nodiscard]] float getSlideMove() const { return _slideDistance; }
    void setPageBallPos(engine::Vec2 position) { _dotPosition = position; }
    void setBallOffset(float spacing) { _dotSpacing = spacing; }
    [[nodiscard]] float getBallOffset() const { return _dotSpacing; }

    void addChildNode(engine::Node* node);
    [[nodiscard]] engine::Node* getChildNodeByTag(int tag) const { return _content->getChildByTag(tag); }

    /// To the next page, and to the previous one.
    void slideLeft() { showPage(_page + 1); }
    void slideRight() { showPage(_page - 1); }
    [[nodiscard]] int getCurrentPage() const { return _page; }
    /// Switches all its touches, taps included.
    void setSlideEnable(bool enabled) { setTouchEnabled(enabled); }

    /// Makes the nodes tappable. A node's face shows the pressed frame while it is held or, in lock mode, until
    /// another one is pressed.
    void setNodeButton(NodeCallback callback, const std::string& normalFrame = {}, const std::string& pressedFrame = {},
                       bool lockMode = false);
    /// Whether a tap is sent on to the handlers below.
    void setPassTouchEnable(bool enabled) { _passTouchEnabled = enabled; }
    [[nodiscard]] bool getPassTouchEnable() const { return _passTouchEnabled; }
    /// While set, the next touch is let through.
    void setPassTouch(bool pending) { _passTouch = pending; }
    [[nodiscard]] bool getPassTouch() const { return _passTouch; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    [[nodiscard]] int nodesPerPage() const { return _columns * _rows; }
    [[nodiscard]] engine::Vec2 positionOfNode(int index) const;
    engine::ControlButton* addArrow(const std::string& image, float x, void (SlideLayer::*slide)());
    void updatePageControls();
    void showPage(int page);
    void setSliding(bool sliding);
    void slideDone();
    void setNodeEnabledForPage(int page, bool enabled);

    [[nodiscard]] engine::Node* nodeAt(const engine::Touch& touch) const;
    void releasePressedNode();
    void passOn(const engine::Touch& touch);

    engine::Rect _view;
    engine::Vec2 _firstNodePosition{122, 134};
    engine::Vec2 _spacing{98, 119};
    int _columns = 4;
    int _rows = 1;
    NodePositionType _positionType = NodePositionType::Centered;
    float _slideDistance = 400;
    engine::Vec2 _dotPosition{250, 70};
    float _dotSpacing = 13;

    engine::RefPtr<engine::Node> _content;
    std::vector<engine::RefPtr<engine::Sprite>> _dots;
    std::vector<engine::RefPtr<engine::ControlButton>> _arrows;
    int _nodeCount = 0;
    int _pageCount = 0;
    int _page = 0;
    bool _sliding = false;

    NodeCallback _onNodeTapped;
    std::string _normalFrame;
    std::string _pressedFrame;
    bool _lockMode = false;
    engine::RefPtr<engine::Node> _pressedNode;
    engine::Vec2 _touchStart;
    bool _swiped = false;
    bool _passTouchEnabled = false;
    bool _passTouch = false;
};
