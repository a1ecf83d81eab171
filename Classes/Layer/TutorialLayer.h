#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

/// Lies over a screen during the tutorial: a mask, a pointing hand and a text box. It swallows every touch but those
/// inside one rectangle. The unturned hand points up and to the right.
class TutorialLayer final : public engine::ColorLayer {
public:
    [[nodiscard]] static TutorialLayer* create(const std::string& maskFrame, const std::string& boxFrame);
    using ColorLayer::init;
    bool init(const std::string& maskFrame, const std::string& boxFrame);

    /// In the window's points. Empty at first.
    void setCanTouchRect(const engine::Rect& rect) { _canTouchRect = rect; }
    [[nodiscard]] engine::Rect getCanTouchRect() const { return _canTouchRect; }

    void setMaskVisible(bool visible) { _mask->setVisible(visible); }
    void setMaskImg(const std::string& frame) { _mask->setImage(frame); }
    /// Takes effect when the overlay enters the scene.
    void setMaskPriority(int priority) { _maskPriority = priority; }

    void setArrowVisible(bool visible) { _hand->setVisible(visible); }
    void setArrowPosition(float x, float y) { _hand->setPosition(x, y); }
    void setArrowRotation(float degrees) { _hand->setRotation(degrees); }
    [[nodiscard]] float getArrowRotation() const { return _hand->getRotation(); }
    [[nodiscard]] float getArrowWidth() const { return _hand->getContentSize().width; }
    [[nodiscard]] float getArrowHeight() const { return _hand->getContentSize().height; }
    void setArrowRange(int points) { _handRange = points; }
    void setIsMove(bool bobs) { _handBobs = bobs; }

    void setBoxVisible(bool visible);
    void setBoxImg(const std::string& frame) { _box->setImage(frame); }
    void setBoxPosition(float x, float y) { _box->setPosition(x, y); }
    [[nodiscard]] engine::Vec2 getBoxPosition() const { return _box->getPosition(); }
    void setBoxRotation(float degrees) { _box->setRotation(degrees); }
    [[nodiscard]] float getBoxWidth() const { return _box->getContentSize().width; }
    [[nodiscard]] float getBoxHeight() const { return _box->getContentSize().height; }

    void setBoxLabelString(const std::string& text) { _label->setString(text); }
    void setBoxLabelPosition(float x, float y) { _label->setPosition(x, y); }
    void setBoxLabelRotation(float degrees) { _label->setRotation(degrees); }
    void setBoxLabelScale(float scale) { _label->setScale(scale); }
    [[nodiscard]] float getBoxLabelWidth() const { return _label->getContentSize().width; }
    [[nodiscard]] float getBoxLabelHeight() const { return _label->getContentSize().height; }

    /// Shows the box at that place with the text in it.
    void say(const std::string& text, engine::Vec2 place);
    /// The mask, the hand and the label, but not the box.
    void setAllScale(float scale);

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void stepHand();

    engine::Rect _canTouchRect;
    engine::RefPtr<engine::Sprite> _mask;
    engine::RefPtr<engine::Sprite> _hand;
    engine::RefPtr<engine::Sprite> _box;
    engine::RefPtr<engine::BitmapLabel> _label;
    int _handRange = 10;
    bool _handGoesForward = true;
    bool _handBobs = true;
    int _maskPriority = 20;
};
