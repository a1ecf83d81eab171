#pragma once

class SlideLayer;

namespace engine {
class Node;
}

/// Pages of two rows of cells, as both the treasures screen and a collection show them.
struct CellGrid final {
    /// A pager without dots that covers the area. It is not added to anything yet.
    [[nodiscard]] SlideLayer* createPager(const engine::Node& area) const;

    int columns;
    float firstSlotY;
    float pageGap;
};
