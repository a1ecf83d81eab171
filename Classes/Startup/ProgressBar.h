#pragma once

#include "engine/scene/NineSliceSprite.h"

/// A bar that stretches to the right. Below 15 % it is hidden, since its round ends would not fit.
class ProgressBar final : public engine::NineSliceSprite {
public:
    [[nodiscard]] static ProgressBar* createWithFileName(const std::string& frameName, float width, float height);
    using NineSliceSprite::init;
    bool init(const std::string& frameName, float width, float height);

    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return _percentage; }
    void setPercentageWithDiffTransition(int steps, float target, float duration);
    void setPercentageWithTransition(float target, int steps);

private:
    void scaleBar();
    void show();

    engine::Size _fullSize;
    float _percentage = 0;
    float _target = 0;
    float _step = 0;
    int _stepsLeft = 0;
};
