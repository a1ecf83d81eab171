/*
 * Chooses a picture and a tint from the enabled, selected and held flags. The setters store a
 * value and call refresh, which swaps the sprite frame; the tint and the shrinking are applied in
 * visit and undone after drawing. tint and refresh have to agree on which state wins, or a picture
 * would be darkened that should be shown as it is.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr float heldScale = 0.95F;
constexpr Color pressedTint{205, 205, 205};
constexpr Color disabledTint{170, 170, 170};

SpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : SpriteFrame::named(name);
}

} // namespace

Button::Button() {
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Button::setNormalImage(const std::string& name) {
    setNormalFrame(frameNamed(name));
}

void Button::setPressedImage(const std::string& name) {
    setPressedFrame(frameNamed(name));
}

void Button::setDisabledImage(const std::string& name) {
    setDisabledFrame(frameNamed(name));
}

void Button::setNormalFrame(SpriteFrame* frame) {
    _normal = frame;
    refresh();
}

void Button::setPressedFrame(SpriteFrame* frame) {
    _pressed = frame;
    refresh();
}

void Button::setDisabledFrame(SpriteFrame* frame) {
    _disabled = frame;
    refresh();
}

void Button::setCaption(Node* caption) {
    // The member still holds the old caption while it leaves its parent, so passing the same node
    // again works.
    if (_caption)
        _caption->removeFromParent();
    _caption = caption;
    if (caption)
        addChild(caption);
    centerCaption();
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Disabling ends a hold, and enabling again does not bring it back.
    _held = _held && enabled;
    refresh();
}

void Button::setSelected(bool selected) {
    _selected = selected;
    refresh();
}

void Button::setHeld(bool held) {
    _held = held;
    refresh();
}

bool Button::isTouchableAt(Vec2 worldPoint) const {
    return _enabled && isVisibleInTree() && containsWorldPoint(worldPoint) && !isClippedAt(worldPoint);
}

void Button::setContentSize(Size size) {
    // The base class sets the size first, because centring reads it back.
    NineSliceSprite::setContentSize(size);
    centerCaption();
}

void Button::visit(Renderer& renderer) {
    // The state is applied only while drawing, so that it neither moves the touch area nor fights running actions.
    const Color color = getColor();
    const Vec2 position = getPosition();
    const Vec2 scale{getScaleX(), getScaleY()};
    setColor(color * tint());
    if (_held) {
        // Scaling works around the anchor point and may move the centre. With the anchor at the
        // left edge, a button 100 wide has its centre go from 50 to 47.5, so it is moved 2.5 to
        // the right.
        const Vec2 center = getBoundingBox().center();
        setScaleX(scale.x * heldScale);
        setScaleY(scale.y * heldScale);
        setPosition(position + center - getBoundingBox().center());
    }
    NineSliceSprite::visit(renderer);
    // Puts back the values read before drawing, not inverse factors, so no rounding error builds
    // up from frame to frame.
    setColor(color);
    setPosition(position);
    setScaleX(scale.x);
    setScaleY(scale.y);
}

void Button::invoke(const Callback& callback) {
    // The reference keeps the button alive until the callback returns, and the copy keeps the
    // running function alive if the callback replaces the stored one.
    const RefPtr<Button> alive(this);
    if (const Callback copy = callback)
        copy(this);
}

Color Button::tint() const {
    if (!_enabled && _disabled)
        return colors::white;
    // White leaves a picture made for the state as it is; the tint stands in where there is none.
    if (_selected || _held)
        return _pressed ? colors::white : pressedTint;
    return _enabled ? colors::white : disabledTint;
}

void Button::refresh() {
    SpriteFrame* frame = _normal;
    if (!_enabled && _disabled)
        frame = _disabled;
    else if ((_selected || _held) && _pressed)
        frame = _pressed;

    // A state without its own picture has fallen back to the normal one by now, so null means that
    // this is missing as well.
    if (!frame) {
        clearSpriteFrame();
    } else if (frame != getSpriteFrame()) {
        // The new frame may change the button's size, so the caption is centred again afterwards.
        setSpriteFrame(frame);
        centerCaption();
    }
}

void Button::centerCaption() {
    if (_caption)
        _caption->setPosition(getContentSize().center());
}

} // namespace engine
