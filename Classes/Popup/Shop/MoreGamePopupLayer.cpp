/*
 * Shows the list of other games on a large frame, or a note on a small one when there are none. An
 * answer may arrive on any thread, so `receiveRVCampaigns` only packs it into a task; that task
 * stores the campaigns and, after a short delay, has `handleReceiveRVCampaigns` fill the list and
 * choose the frame.
 */
#include "Popup/Shop/MoreGamePopupLayer.h"

#include "CrossPromotion.h"
#include "Popup/Shop/MoreGameCellLayer.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Server/GLDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;

namespace {

constexpr int httpOk = 200;
constexpr float listDelay = 0.1F;

// From their places on the small frame to those on the big one.
constexpr Vec2 titleShift{0, 95};
constexpr Vec2 closeShift{45, 80};

} // namespace

MoreGamePopupLayer::~MoreGamePopupLayer() {
    // No answer may be delivered to a popup that is being destroyed.
    _crossPromotion.removeDelegate(this);
}

bool MoreGamePopupLayer::init() {
    crossPromo::connect(_crossPromotion);
    bind("_bigBG", _bigBG);
    bind("_smallBG", _smallBG);
    bind("_noItemNode", _noItemNode);
    bind("_titleLabel", _titleLabel);
    bind("_closeBtn", _closeBtn);
    onMenu("clickClose", &MoreGamePopupLayer::clickClose);
    if (!Popup::init() || !addCCBNode("ccbi/MoreGamePopupLayer.ccbi"))
        return false;

    _list = MoreGameCellLayer::create();
    // Set before the list is added, because it registers for touches relative to this value.
    _list->setParenTouchPriority(getTouchPriority());
    _popupContainerLayer->addChild(_list);
    sendRVERequest();
    GAHelper::trackAction("xsell", "xsell-open");
    return true;
}

void MoreGamePopupLayer::sendRVERequest() {
    // The list is switched off in this game, so the server is not asked.
    receiveRVCampaigns({}, httpOk, false);
}

void MoreGamePopupLayer::receiveRVCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) {
    const auto take = [this, campaigns = std::move(campaigns), usable = httpStatus == httpOk && !failed] {
        // After a failure the frames stay as they were; only the loading indicator is removed.
        if (!usable)
            return hideLoading();
        _campaigns = campaigns;
        scheduleOnce(&MoreGamePopupLayer::handleReceiveRVCampaigns, listDelay);
    };
    // The task goes through `_selfForWorkers` instead of calling the popup directly, since the
    // popup may be gone by the time it runs.
    ktthread::GLDispatcher::sharedGLDispatcher()->AddTask([self = _selfForWorkers, take] { self.deliver(take); });
}

void MoreGamePopupLayer::handleReceiveRVCampaigns() {
    const bool hasRows = _list->updateCampaignList(_campaigns) > 0;
    // The visible frame tells which layout is in force. The shifts are relative, so they apply
    // only when the layout changes: the title goes up 95 when rows appear and down 95 when they
    // vanish, while a second list with rows moves nothing.
    if (hasRows != _bigBG->isVisible()) {
        const float direction = hasRows ? 1 : -1;
        _titleLabel->setPosition(_titleLabel->getPosition() + titleShift * direction);
        _closeBtn->setPosition(_closeBtn->getPosition() + closeShift * direction);
    }
    if (hasRows)
        _titleLabel->setString("Try out these free apps");
    _bigBG->setVisible(hasRows);
    _smallBG->setVisible(!hasRows);
    _noItemNode->setVisible(!hasRows);
    hideLoading();
}
