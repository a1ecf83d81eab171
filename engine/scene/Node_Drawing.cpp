/*
 * Works out where a node stands and draws its subtree. Each node's transform maps its space to its
 * parent's, and multiplying them up to the root gives the world transform that bounds and hit
 * tests use. Drawing goes the other way, passing transform and colour down through the renderer's
 * state, which each visit changes and then restores.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {

Transform Node::getTransformToParent() const {
    Transform result{{_scale.x, 0}, {0, _scale.y}, {}};
    if (_rotation != 0) {
        const float radians = _rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scaling applies first, then rotation. At 90 degrees the x axis turns to (0, -1), which
        // is clockwise with y upwards.
        result = Transform{{cosine, -sine}, {sine, cosine}, {}} * result;
    }
    const Vec2 anchor(_anchor.x * _contentSize.width, _anchor.y * _contentSize.height);
    // The offset brings the scaled and rotated anchor to its place. For a 100 by 50 node at (200,
    // 100), anchored at its centre with scale 2, the anchor (50, 25) becomes (100, 50) and the
    // offset is (100, 50). Ignoring the anchor gives (150, 75), and at scale 1 exactly the
    // position.
    result.offset = (_ignoresAnchor ? _position + anchor : _position) - result.apply(anchor);
    return result;
}

Transform Node::getTransformToWorld() const {
    return _parent ? _parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect({}, _contentSize));
}

Rect Node::getWorldBoundingBox() const {
    return getTransformToWorld().apply(Rect({}, _contentSize));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getTransformToWorld().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getTransformToWorld().apply(nodePoint);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect({}, _contentSize).contains(convertToNodeSpace(worldPoint));
}

bool Node::isVisibleInTree() const {
    return _visible && (!_parent || _parent->isVisibleInTree());
}

bool Node::isClippedAt(Vec2 worldPoint) const {
    const auto clip = getClipRect();
    return (clip && !clip->contains(worldPoint)) || (_parent && _parent->isClippedAt(worldPoint));
}

void Node::visit(Renderer& renderer) {
    if (!_visible)
        return;
    Renderer::State& state = renderer.state();
    const Renderer::State outer = state;
    state.transform = outer.transform * getTransformToParent();
    // The node's own colour always takes in what it inherits; the two flags below only decide what
    // its descendants receive.
    state.color = outer.inheritedColor * _color;
    if (_cascadesColor)
        state.inheritedColor = state.color.withAlpha(outer.inheritedColor.a);
    if (_cascadesOpacity)
        state.inheritedColor.a = state.color.a;
    if (const auto clip = getClipRect())
        renderer.clipTo(*clip);
    visitContent(renderer);
    // Siblings drawn next must not see this node's transform or colour.
    state = outer;
}

void Node::visitContent(Renderer& renderer) {
    // By index, so that a `draw` that changes the tree cannot make this read freed memory.
    std::size_t next = 0;
    // The children are sorted by z order, so the negative ones all come first.
    while (next < _children.size() && _children[next]->_zOrder < 0)
        _children[next++]->visit(renderer);
    draw(renderer);
    while (next < _children.size())
        _children[next++]->visit(renderer);
}

} // namespace engine
