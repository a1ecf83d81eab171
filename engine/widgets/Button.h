#pragma once

#include "engine/scene/NineSliceSprite.h"

#include <functional>

namespace engine {

/// What menu items and control buttons share: a picture that changes with the state. It is as large as the picture
/// until it is given a size, and then stretches. Captions and icons are its children; they shrink with it while it is
/// held, and darken with it in a state that has no picture of its own.
class Button : public NineSliceSprite {
public:
    using Callback = std::function<void(Node* sender)>;

    /// A cached frame or an image file. A missing one is logged; it and the empty name leave the state without one.
    void setNormalImage(const std::string& name);
    void setPressedImage(const std::string& name);
    void setDisabledImage(const std::string& name);
    void setNormalFrame(SpriteFrame* frame);
    void setPressedFrame(SpriteFrame* frame);
    void setDisabledFrame(SpriteFrame* frame);

    /// Adds a child that stays centred, in place of the previous caption.
    void setCaption(Node* caption);
    [[nodiscard]] Node* getCaption() const { return _caption; }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    /// Shows the pressed picture for good, as a chosen tab does.
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    /// While a finger is on it.
    void setHeld(bool held);
    [[nodiscard]] bool isHeld() const { return _held; }

    /// Whether it is enabled, and on show at that point of the scene.
    [[nodiscard]] bool isTouchableAt(Vec2 worldPoint) const;

    void setContentSize(Size size) override;
    void visit(Renderer& renderer) override;

protected:
    Button();

    /// The callback may replace itself, or remove the button.
    void invoke(const Callback& callback);

private:
    [[nodiscard]] Color tint() const;
    void refresh();
    void centerCaption();

    RefPtr<SpriteFrame> _normal;
    RefPtr<SpriteFrame> _pressed;
    RefPtr<SpriteFrame> _disabled;
    RefPtr<Node> _caption;
    bool _enabled = true;
    bool _selected = false;
    bool _held = false;
};

} // namespace engine
