/*
 * Sets up a SlideLayer as a paged grid of two rows, deriving its size, column spacing and page
 * shift from the area it covers.
 */
#include "Treasures/CellGrid.h"

#include "CCExtensions/SlideLayer.h"

using namespace engine;

namespace {

constexpr int rows = 2;
constexpr float rowSpacing = 80;
constexpr Vec2 offScreen{-100, -100};

} // namespace

SlideLayer* CellGrid::createPager(const Node& area) const {
    const Rect box = area.getBoundingBox();
    SlideLayer* pager = SlideLayer::create(static_cast<int>(box.x), static_cast<int>(box.y),
                                           static_cast<int>(box.width), static_cast<int>(box.height));
    pager->setPageBallPos(offScreen);
    pager->setNode1Pos({box.x, firstSlotY});
    pager->setNodePerPageInX(columns);
    pager->setNodePerPageInY(rows);
    // With three columns, an area 300 wide puts the cells 100 apart, and a gap of 8 makes each
    // page move 308.
    pager->setOffSetX(box.width / static_cast<float>(columns));
    pager->setOffSetY(rowSpacing);
    pager->setSlideMove(box.width + pageGap);
    return pager;
}
