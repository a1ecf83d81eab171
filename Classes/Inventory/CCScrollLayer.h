#pragma once

#include "CCExtensions/XTLayer.h"
#include "Inventory/CarouselDelegate.h"

/// Lays tiles out as pages, counted from 1, and moves between them on swipes.
class CCScrollLayer final : public XTLayer {
public:
    [[nodiscard]] static CCScrollLayer* create(const std::vector<LevelButton*>& tiles, engine::Size pageSize);
    using XTLayer::init;
    bool init(const std::vector<LevelButton*>& tiles, engine::Size pageSize);

    void moveToPage(int page);
    /// These two do nothing at the ends.
    void moveToNextPage() { turnTo(_currentPage + 1); }
    void moveToPreviousPage() { turnTo(_currentPage - 1); }

    [[nodiscard]] CCScrollLayerDelegate* getDelegate() const { return _delegate; }
    void setDelegate(CCScrollLayerDelegate* delegate) { _delegate = delegate; }

private:
    void turnTo(int page);
    void xtTapGesture(engine::Vec2 point) override;
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

    int _pageWidth = 0;
    int _currentPage = 1;
    CCScrollLayerDelegate* _delegate = nullptr;
};
