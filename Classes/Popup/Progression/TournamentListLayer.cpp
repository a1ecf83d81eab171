/*
 * Loads a tab's scene and lays a scrolling list over it. initWithList must succeed before the
 * setters are called, since they use the list it creates.
 */
#include "Popup/Progression/TournamentListLayer.h"

#include "CCExtensions/SlideLayerVertical.h"
#include "engine/input/TouchDispatcher.h"

bool TournamentListLayer::initWithList(const std::string& sceneFile, int listBottom) {
    if (!initWithCCB(sceneFile))
        return false;
    _list = SlideLayerVertical::create(132, listBottom, 378, 182);
    addChild(_list);
    return true;
}

void TournamentListLayer::setParentTouchPriority(int priority) {
    // Kept for registerWithTouchDispatcher, which has no argument to receive it.
    _parentTouchPriority = priority;
    _list->setParenTouchPriority(priority);
}

void TournamentListLayer::setSlideLayerVerticalCallback(SlideCallbackDelegate* delegate) {
    _list->setSlideCallbackDelegate(delegate);
}

void TournamentListLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::shared().addHandler(this, _parentTouchPriority);
}
