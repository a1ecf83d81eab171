/*
 * Creates and changes text labels, and draws outlines of nodes. A new label is measured against
 * its box and loses characters until it fits. An outline is made by drawing the node itself,
 * tinted, several times around a circle into a texture, after which the node gets its own looks
 * back.
 */
#include "CCExtensions/CommonUtils.h"

#include "engine/core/Utf8.h"
#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr std::size_t shortestText = 4;
constexpr int fullCircle = 360;
constexpr int strokeStep = 15;

bool overflows(const Label& label) {
    // One line that is too tall would be no lower for being shorter.
    return label.getLineCount() > 1 && label.getTextSize().height > label.getContentSize().height;
}

// Works on whole characters, so that none is cut inside its UTF-8 bytes. "abcdef" first becomes
// "abc..", and each further round costs one more letter: "ab..". At four characters it stops, even
// if the text is still too tall.
void shortenToFit(Label& label) {
    std::u32string characters = utf8::decode(label.getString());
    while (characters.size() > shortestText && overflows(label)) {
        characters.pop_back();
        characters.replace(characters.size() - 2, 2, U"..");
        label.setString(utf8::encode(characters));
    }
}

/// Shows a node as a plain tinted stamp, and gives it its looks back afterwards.
class Stamp final {
public:
    Stamp(Node& node, Color color)
        : _node(node), _position(node.getPosition()), _anchor(node.getAnchorPoint()),
          _scale(node.getScaleX(), node.getScaleY()), _rotation(node.getRotation()), _color(node.getColor()),
          _visible(node.isVisible()) {
        // Runs after the old looks are saved. Scale and rotation are neutral because the outline
        // is meant to become the node's child, and would otherwise get them twice. The centred
        // anchor lets a position stand for the middle of the picture.
        setLooks({0.5F, 0.5F}, {1, 1}, 0, color, true);
    }
    ~Stamp() {
        setLooks(_anchor, _scale, _rotation, _color, _visible);
        _node.setPosition(_position);
    }
    Stamp(const Stamp&) = delete;
    Stamp& operator=(const Stamp&) = delete;

    void press(RenderTexture& target, Vec2 center) {
        _node.setPosition(center);
        target.render(&_node);
    }

private:
    void setLooks(Vec2 anchor, Vec2 scale, float rotation, Color color, bool visible) {
        _node.setAnchorPoint(anchor);
        _node.setScaleX(scale.x);
        _node.setScaleY(scale.y);
        _node.setRotation(rotation);
        _node.setColor(color);
        _node.setVisible(visible);
    }

    Node& _node;
    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale;
    float _rotation;
    Color _color;
    bool _visible;
};

} // namespace

TrueTypeLabel* CommonUtils::createLabel(const std::string& text, Size box, const std::string& font, float fontSize,
                                        Color color, float outlineWidth, Color outlineColor, TextAlignment alignment,
                                        VerticalAlignment verticalAlignment) {
    TrueTypeLabel* label = TrueTypeLabel::create(text, font, fontSize, box, alignment, verticalAlignment);
    if (!label)
        return nullptr;
    label->setColor(color);
    label->setOutline(outlineWidth, outlineColor);
    shortenToFit(*label);
    return label;
}

void CommonUtils::changeLabelString(TrueTypeLabel* label, const std::string& text, float outlineWidth,
                                    Color outlineColor, bool keepAnchor) {
    // With an unchanged text nothing else is applied either: outline, anchor and children stay as
    // they are.
    if (label->getString() == text)
        return;
    label->removeAllChildren();
    label->setString(text);
    label->setOutline(outlineWidth, outlineColor);
    if (!keepAnchor)
        label->setAnchorPoint({0, 0.5F});
}

void CommonUtils::setCCLabelTTFFont(Node* node, const std::string& font, std::optional<Color> color) {
    if (auto* label = dynamic_cast<TrueTypeLabel*>(node)) {
        label->setFontName(font);
        // Without a colour, each label keeps its own.
        label->setColor(color.value_or(label->getColor()));
    }
    for (Node* child : node->getChildren())
        setCCLabelTTFFont(child, font, color);
}

RenderTexture* CommonUtils::createStroke(Node* node, float width, Color color) {
    return createDropShadow(node, width, color, 0, fullCircle);
}

RenderTexture* CommonUtils::createDropShadow(Node* node, float radius, Color color, int fromAngle, int toAngle) {
    const Size content = node->getContentSize();
    // The margin leaves room for the shifted copies: a 100 by 40 node with radius 2 needs 104 by
    // 44.
    RenderTexture* target = RenderTexture::create({content.width + 2 * radius, content.height + 2 * radius});
    if (!target)
        return nullptr;
    Stamp stamp(*node, color);
    // The end angle is left out, so a full circle takes 24 copies and 90 up to 180 takes 6. Sine
    // goes to x and cosine to y, which puts 0 degrees at the top and 90 at the right.
    for (int degrees = fromAngle; degrees < toAngle; degrees += strokeStep) {
        const double angle = 2 * std::numbers::pi * degrees / fullCircle;
        stamp.press(*target, target->getContentSize().center() + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    // In the node's own coordinates, so that as its child the outline lies centred on it.
    target->setPosition(content.center());
    return target;
}

void CommonUtils::addNameLabel(Node& parent, const Node& placeholder, const std::string& name, float fontSize,
                               float extraWidth) {
    const Size box = placeholder.getContentSize();
    auto* label = createLabel(name, {box.width + extraWidth, box.height}, "Fonts/AG Book Rounded.ttf", fontSize,
                              colors::white, 1, colors::black, TextAlignment::Left);
    if (!label)
        return;
    // The position is copied as it is, so the parent must use the same coordinates as the
    // placeholder's parent. Extra width grows away from the anchor: to the right for a left
    // anchor, to both sides for a middle one.
    label->setAnchorPoint(placeholder.getAnchorPoint());
    label->setPosition(placeholder.getPosition());
    parent.addChild(label);
}
