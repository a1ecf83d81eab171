#pragma once

#include "GameLayer.h"

class SlideCallbackDelegate;
class SlideLayerVertical;

/// A tab of the tournament popup: a scene file of templates, and the list of the rows that are made from them.
class TournamentListLayer : public GameLayer {
public:
    void setParentTouchPriority(int priority);
    void setSlideLayerVerticalCallback(SlideCallbackDelegate* delegate);
    /// Level with its popup, so that the popup's buttons and its own list stay ahead of it.
    void registerWithTouchDispatcher() override;

protected:
    bool initWithList(const std::string& sceneFile, int listBottom);

    engine::RefPtr<SlideLayerVertical> _list;
    int _rowCount = 0;

private:
    int _parentTouchPriority = 0;
};
