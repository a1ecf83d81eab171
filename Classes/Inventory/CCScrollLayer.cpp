/*
 * Places room tiles side by side on one wide layer and slides that layer to bring a page into
 * view. Swipes go through turnTo, which checks the range and plays the sound, and end in
 * moveToPage, which also shifts the focus between tiles. Taps are translated into the current
 * page's coordinates and passed to the delegate according to the area they hit. A tile's tag is
 * its page number, which ties the three together.
 */
#include "Inventory/CCScrollLayer.h"

#include "AppDelegate.h"
#include "CCExtensions/MediaUtils.h"
#include "Inventory/LevelButton.h"
#include "MainScene.h"
#include "Popup/Popup.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int touchPriority = -2;
// The three areas are measured from the lower left corner of a page, not of the tile or the
// screen.
constexpr Rect mainArea{0, 0, 260, 165};
constexpr Rect infoArea{230, 130, 36, 36};
constexpr Rect collectionArea{50, -15, 160, 45};

} // namespace

CCScrollLayer* CCScrollLayer::create(const std::vector<LevelButton*>& tiles, Size pageSize) {
    return make<CCScrollLayer>(tiles, pageSize);
}

bool CCScrollLayer::init(const std::vector<LevelButton*>& tiles, Size pageSize) {
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    _pageWidth = static_cast<int>(pageSize.width);
    const int middle = _pageWidth / 2;
    const int halfHeight = static_cast<int>(pageSize.height) / 2;
    for (LevelButton* tile : tiles) {
        // The child count doubles as the page index, so the layer must hold nothing but tiles.
        // With pages 300 wide, the first tile is centred at 150 with tag 1, the second at 450 with
        // tag 2.
        const int index = getChildCount();
        tile->setPosition({index * _pageWidth + middle, halfHeight});
        addChild(tile, 1, index + 1);
    }
    moveToPage(1);
    return true;
}

// Does not check the range, unlike turnTo, so callers must pass an existing page. A slide still
// running is stopped first, or two moves would compete for the position. Page 3 at a width of 300
// puts the layer at x = -600.
void CCScrollLayer::moveToPage(int page) {
    _currentPage = page;
    stopAllActions();
    runAction(actions::moveTo(0.3F, {_pageWidth * (1 - page), 0}));
    for (Node* child : getChildren()) {
        auto* tile = static_cast<LevelButton*>(child);
        if (tile->getTag() == page)
            tile->getFocus();
        else
            tile->loseFocus();
    }
}

void CCScrollLayer::turnTo(int page) {
    if (page < 1 || page > getChildCount())
        return;
    MediaUtils::playEffect("swipe.mp3");
    moveToPage(page);
}

void CCScrollLayer::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
    // Swiping left pulls the next page in from the right.
    if (direction == XTTouchDirection::Left)
        moveToNextPage();
    else if (direction == XTTouchDirection::Right)
        moveToPreviousPage();
}

void CCScrollLayer::xtTapGesture(Vec2 point) {
    auto* tile = getChildByTag<LevelButton>(_currentPage);
    if (!_delegate || !tile || tile->getRoomType() == LevelButton::Kind::Empty)
        return;
    // A tap is reported only once no second one can follow, and by then another button may have opened a popup or
    // sent a request of its own.
    const MainScene* scene = AppDelegate::getMainScene();
    if (dynamic_cast<Popup*>(Popup::topmostParent()) || (scene && scene->isLoading()))
        return;
    // Takes away the pages to the left: on page 2 with a width of 300, a tap at x = 400 becomes
    // 100.
    const Vec2 onPage = point - Vec2(_pageWidth * (_currentPage - 1), 0);
    // The info and collection areas overlap the main one, so they have to be tested first;
    // otherwise the main button would take the taps on the shared parts.
    if (infoArea.contains(onPage))
        _delegate->infoBtnTap(*tile);
    else if (collectionArea.contains(onPage))
        _delegate->collBtnTap(*tile);
    else if (mainArea.contains(onPage))
        _delegate->mainBtnTap(*tile);
}
