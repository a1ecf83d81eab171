/*
 * Gives the profile's tabs their common ground: loading without a backdrop, touch priority, a
 * pager of tiles and a delay between choices. profile() finds the enclosing screen by walking up
 * the parents, so it and the touch registration depend on the tab being attached already.
 */
#include "UserProfile/UserProfileContentPopupLayer.h"

#include "CCExtensions/SlideLayer.h"
#include "UserProfile/ProfileTile.h"
#include "UserProfile/UserProfilePopupLayer.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

bool UserProfileContentPopupLayer::initTab(const std::string& file) {
    // A tab lies in the profile's frame and pops up with it.
    bindOptional("_popupContainerLayer", _popupContainerLayer);
    if (!Popup::init() || !addCCBNode(file))
        return false;
    setOpacity(0);
    return true;
}

UserProfilePopupLayer* UserProfileContentPopupLayer::profile() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* owner = dynamic_cast<UserProfilePopupLayer*>(ancestor))
            return owner;
    }
    return nullptr;
}

void UserProfileContentPopupLayer::registerWithTouchDispatcher() {
    // Ranked against the profile itself, while a tab outside it falls back to the usual popup
    // order.
    if (const UserProfilePopupLayer* owner = profile())
        TouchDispatcher::shared().addHandler(this, getTopmostTouchPriority(owner));
    else
        Popup::registerWithTouchDispatcher();
}

SlideLayer* UserProfileContentPopupLayer::addTilePager(float dotsX, Handler onTileTapped) {
    constexpr int width = 340;
    SlideLayer* pager = SlideLayer::create(150, 86, width, 175);
    pager->setPageBallPos({dotsX, 92});
    pager->setNode1Pos({150, 102});
    pager->setNodePerPageInX(4);
    pager->setNodePerPageInY(2);
    pager->setOffSetX(83);
    pager->setOffSetY(80);
    // One slide moves by the view's own width, so a whole page changes at once.
    pager->setSlideMove(width);
    pager->setNodePositionType(SlideLayer::NodePositionType::Corner);
    pager->setNodeButton(std::move(onTileTapped), ProfileTile::restingFace, ProfileTile::pressedFace);
    addChild(pager);
    return pager;
}

void UserProfileContentPopupLayer::reopenSoon(bool& ready) {
    // The flag is held by reference and must outlive the delay; the tabs pass members of their
    // own.
    runAfter(1, [&ready] {
        ready = true;
        hideLoading();
    });
}
