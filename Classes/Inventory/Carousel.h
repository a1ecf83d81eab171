#pragma once

#include "CCExtensions/ClippingNode.h"
#include "Inventory/CCScrollLayer.h"

/// The lobby's rooms side by side in a window that fades at its edges.
class Carousel final : public ClippingNode {
public:
    [[nodiscard]] static Carousel* create(const std::vector<LevelButton*>& tiles, const engine::Rect& region,
                                          engine::Size pageSize);
    using ClippingNode::init;
    bool init(const std::vector<LevelButton*>& tiles, const engine::Rect& region, engine::Size pageSize);

    void jumpToPage(int page) { _scrollLayer->moveToPage(page); }
    void moveToNextPage() { _scrollLayer->moveToNextPage(); }
    void moveToPreviousPage() { _scrollLayer->moveToPreviousPage(); }
    /// Null when the room has no tile.
    [[nodiscard]] LevelButton* getLevelButtonByRoomId(int roomId) const;

    [[nodiscard]] CarouselDelegate* getDelegate() const { return _scrollLayer->getDelegate(); }
    void setDelegate(CarouselDelegate* delegate) { _scrollLayer->setDelegate(delegate); }

private:
    void addEdgeMask(const std::string& image, float anchorX, float x);

    engine::RefPtr<CCScrollLayer> _scrollLayer;
};
