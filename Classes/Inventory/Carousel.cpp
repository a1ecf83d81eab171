/*
 * Wraps the scrolling layer of room tiles in a clipped window and lays a mask over each side.
 * Paging and the delegate are handed on to the scroll layer, while the search for a room's tile
 * goes through that layer's children.
 */
#include "Inventory/Carousel.h"

#include "Inventory/LevelButton.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Carousel* Carousel::create(const std::vector<LevelButton*>& tiles, const Rect& region, Size pageSize) {
    return make<Carousel>(tiles, region, pageSize);
}

bool Carousel::init(const std::vector<LevelButton*>& tiles, const Rect& region, Size pageSize) {
    setClippingRegion(region);
    setClipsToBounds(true);
    _scrollLayer = CCScrollLayer::create(tiles, pageSize);
    // Touches are limited to the same region as the drawing, so parts of tiles that are clipped
    // away do not react.
    _scrollLayer->setResponseArea(region);
    addChild(_scrollLayer);

    SpriteFrameCache::shared().addSheet("Home.plist");
    // Added after the scroll layer, so that the masks are drawn over the tiles. Anchors 0 and 1
    // mean that x gives the left mask's left edge and the right mask's right edge.
    addEdgeMask("bg_mask_left.png", 0, -200);
    addEdgeMask("bg_mask_right.png", 1, 368);
    return true;
}

void Carousel::addEdgeMask(const std::string& image, float anchorX, float x) {
    Sprite* mask = Sprite::createOrEmpty(image);
    mask->setAnchorPoint({anchorX, 0});
    mask->setPosition(x, -88);
    addChild(mask);
}

LevelButton* Carousel::getLevelButtonByRoomId(int roomId) const {
    for (Node* child : _scrollLayer->getChildren()) {
        if (auto* tile = static_cast<LevelButton*>(child); tile->getRoomId() == roomId)
            return tile;
    }
    return nullptr;
}
