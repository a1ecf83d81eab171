/*
 * Shows a round's earnings and redraws them as opened chests add to the record. After init(),
 * updateData() drives everything: its first call queues the popups that follow, and later calls
 * refresh the figures and sparkle those that rose. With a round attached and no popup waiting,
 * removePopup() hands over to the round instead of closing by itself.
 */
#include "Popup/Round/PayoutPopupLayer2.h"

#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/MediaUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// The effect joins the label's parent, where the label's position is valid as it stands, and
// removes itself once it has played.
void sparkleAt(const Node& label) {
    auto* effect = Sprite::create();
    effect->setPosition(label.getPosition());
    label.getParent()->addChild(effect);
    effect->runAction(actions::sequence(KTTemplate::utils::CAnimationUtil::CreateAnimateWithPlist(
                                            "ingame_ani_2.plist", "common_presseffect_%d.png", 1, 3, 0.3F),
                                        actions::removeSelf()));
}

} // namespace

bool PayoutPopupLayer2::init(bool chestPage) {
    // Set first, since declareBindings() adds the chest controls only for the chest page.
    _chestPage = chestPage;
    declareBindings();
    return Popup::init() &&
           addCCBNode(chestPage ? "ccbi/PayoutOpenChestPopupLayer.ccbi" : "ccbi/PayoutPopupLayer2.ccbi");
}

void PayoutPopupLayer2::declareBindings() {
    // By reference, so that the labels end up in _figures and not in a copy that dies with the
    // loop.
    for (Figure& figure : _figures)
        bind(figure.member, figure.label);
    bind("_bingoLabel", _bingoLabel);
    bind("_continueBtn", _continueBtn);
    bind("_continueLabel", _continueLabel);
    if (_chestPage) {
        bind("_openChestBtn", _openChestBtn);
        bind("_openChestBtn2", _openChestBtn2);
        bind("_openChestLabel", _openChestLabel);
        bind("_skipBtn", _skipBtn);
        bind("_skipLabel", _skipLabel);
        bind("_moreBtn", _moreBtn);
        bind("_moreNode", _moreNode);
        bind("_moreLabel", _moreLabel);
        bind("_chanceSprite", _chanceSprite);
        bind("_chanceLabel", _chanceLabel);
    }

    onMenu("clickContinue", &PayoutPopupLayer2::clickContinue);
    onMenu("clickClose", &PayoutPopupLayer2::clickContinue);
    onMenu("clickMore", &PayoutPopupLayer2::clickMore);
    onMenu("clickOpenChest", &PayoutPopupLayer2::clickOpenChest);
}

void PayoutPopupLayer2::onEnter() {
    Popup::onEnter();
    setOpacity(0);
}

void PayoutPopupLayer2::updateData(RewardObject* record) {
    // Ends the opening that apiCallBack() left marked. It must come before showChests(), because
    // refreshKeyOwnedLabel() does nothing while the flag is set.
    _opening = false;
    // The old pointer is null only on the first call, so opening chests does not queue the
    // level-up and collection popups again.
    if (const bool first = std::exchange(_record, record) == nullptr; first) {
        // Starts from the record's own amounts, so nothing sparkles on the first display.
        _shown = *record;
        if (record->levelUp == 1)
            queueLevelUp();
        for (const int collectionId : record->completedCollections)
            queueCompletion(collectionId);
        checkLoginRatePopup(*record);
    }
    showFigures();
    if (_chestPage) {
        showChests();
        showNewTreasures();
    }
}

void PayoutPopupLayer2::showFigures() {
    for (const Figure& figure : _figures) {
        figure.label->setString(fmt::format("+{}", _record->*figure.amount));
        // If a chest takes coins from 50 to 70, that label sparkles; a figure that stayed equal
        // does not.
        if (_record->*figure.amount > _shown.*figure.amount)
            sparkleAt(*figure.label);
    }
    // Copied after the loop, which still needs the old amounts to compare with.
    _shown = *_record;
    if (_record->bingos > 0)
        _bingoLabel->setString(_record->bingos == 1 ? "1 Bingo" : fmt::format("{} Bingos", _record->bingos));
}

void PayoutPopupLayer2::setAllButtonEnable(bool enabled) {
    _continueBtn->setEnabled(enabled);
}

void PayoutPopupLayer2::clickContinue() {
    MediaUtils::playEffect("click.mp3");
    removePopup();
}

void PayoutPopupLayer2::removePopup() {
    // Without a round to tell, or with another popup still to come, this closes in the ordinary
    // way.
    if (!_round.get() || hasNextPopup())
        return Popup::removePopup();

    // The change of screen takes the popup away. Should it fail, Continue is still there to try again.
    _round.call(&RoundPopupOpener::popupOnClose);
    _round.call(&RoundPopupOpener::payoutClosed);
}
