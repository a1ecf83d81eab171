#pragma once

class LevelButton;

/// Hears which part of the centred tile was tapped.
class CarouselDelegate {
public:
    virtual ~CarouselDelegate() = default;

    virtual void mainBtnTap(LevelButton& tile) = 0;
    virtual void infoBtnTap(LevelButton& tile) = 0;
    virtual void collBtnTap(LevelButton& tile) = 0;
};

using CCScrollLayerDelegate = CarouselDelegate;
