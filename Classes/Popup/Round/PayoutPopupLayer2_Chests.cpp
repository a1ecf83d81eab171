/*
 * Runs the chest part of the payout popup as a sequence of stages kept in _opener: an opening with
 * keys, then one with gems, then just Continue. A good reply adds its rewards to the record and
 * moves the stage on, and updateData() redraws the page when the animation ends. _opening is set
 * from the request until that redraw or an error, and blocks further taps and recounts meanwhile.
 */
#include "Popup/Round/PayoutPopupLayer2.h"

#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/MediaUtils.h"
#include "Popup/Common/Message.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/ChestOpening.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Also the limit on what is drawn: a seventh treasure stays in the record but gets no box.
constexpr std::array<Vec2, 6> treasurePlaces{{{170, 186}, {395, 186}, {142, 136}, {368, 136}, {195, 136}, {421, 136}}};

void hideAll(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes)
        node->setVisible(false);
}

// Treasures go to the record's own list, and other types are added to the total that the map
// points at: 20 coins on top of 50 make 70. A type that the map lacks changes nothing.
void addToRecord(RewardObject& record, const Reward& reward) {
    static const std::map<ItemType, int RewardObject::*> totals{
        {ItemType::Coins, &RewardObject::coins}, {ItemType::Chips, &RewardObject::chips},
        {ItemType::Keys, &RewardObject::keys},   {ItemType::Power, &RewardObject::powerItems},
        {ItemType::Tokens, &RewardObject::gems}, {ItemType::Experience, &RewardObject::exp},
    };
    if (reward.type == ItemType::Treasure)
        record.addTreasure(reward.iid, reward.amt);
    else if (const auto total = totals.find(reward.type); total != totals.end())
        record.*total->second += reward.amt;
}

} // namespace

void PayoutPopupLayer2::refreshKeyOwnedLabel() {
    // The chest labels are bound only on the chest page. During an opening _chestsToOpen must stay
    // the number that was sent, because apiCallBack() subtracts it.
    if (!_chestPage || !_record || _opening)
        return;
    const int keys = UserUtils::getKeyOwned();
    // Counts one key or one gem for each chest and takes what both sides allow: 5 chests and 3
    // keys give 3. No keys give 0, which makes the next tap change to gems.
    _chestsToOpen = std::max(0, std::min(_record->chests, _opener == Opener::Keys ? keys : UserUtils::getTokenCount()));
    _moreLabel->setString(std::to_string(keys));
    _openChestLabel->setString(fmt::format("Open with {}", _chestsToOpen));
}

void PayoutPopupLayer2::showChests() {
    refreshKeyOwnedLabel();
    _chanceLabel->setString(fmt::format("x{}", _record->chests));
    // Having no chests left outranks the gem stage. In the key stage with chests left, neither
    // branch runs and the buttons stay as they are.
    if (_opener == Opener::None || _record->chests <= 0)
        showContinue();
    else if (_opener == Opener::Gems)
        showOpenWithGem();
}

void PayoutPopupLayer2::showOpenWithGem() {
    hideAll({_openChestBtn, _moreBtn, _moreNode});
    _openChestBtn2->setVisible(true);
}

void PayoutPopupLayer2::showContinue() {
    hideAll({_openChestBtn, _openChestBtn2, _openChestLabel, _skipBtn, _skipLabel, _moreBtn, _moreNode});
    _continueBtn->setVisible(true);
    _continueLabel->setVisible(true);
}

void PayoutPopupLayer2::showNewTreasures() {
    // An empty entry ends the list: it has no picture.
    const std::span<const RewardObject::Treasure> won = _record->treasuresWon();
    // _treasuresShown carries over between calls, so only new treasures get a box. With two shown
    // and three won, just the third is added, at (142, 136).
    for (; _treasuresShown < std::min(won.size(), treasurePlaces.size()); ++_treasuresShown) {
        const int roomId = UserUtils::getRoomId();
        // The room's sheet is loaded before the treasure's frame is looked up.
        CommonUtils::addRoomPlistToCache(DataUtils::getRoom(roomId).isDynamic, roomId);
        auto* box = Sprite::createOrEmpty("box1.png");
        auto* treasure = Sprite::create();
        CommonUtils::spriteSetSpriteFrame(treasure, fmt::format("{}.png", won[_treasuresShown].itemId),
                                          "item_treasure.png");
        treasure->setPosition(box->getContentSize().center());
        box->addChild(treasure);
        box->setPosition(treasurePlaces[_treasuresShown]);
        _popupContainerLayer->addChild(box);
    }
}

void PayoutPopupLayer2::clickOpenChest() {
    if (_opening)
        return;
    // With nothing to open by key, the tap only switches the page to gems. No request goes out
    // until the player taps again.
    if (_opener == Opener::Keys && _chestsToOpen <= 0) {
        _opener = Opener::Gems;
        return showChests();
    }
    _opening = true;
    showLoading();
    ApiRequest request = playerRequest("game", "open_chest").inCurrentRoom().param("qty", _chestsToOpen).timeout(10);
    // Key openings are sent without this parameter.
    if (_opener == Opener::Gems)
        request.param("opened_by", static_cast<int>(ItemType::Tokens));
    post(request, &PayoutPopupLayer2::apiCallBack, &PayoutPopupLayer2::apiCallBackError);
}

void PayoutPopupLayer2::apiCallBack(const ApiResponse& reply) {
    if (!reply.succeeded())
        return apiCallBackError(reply);
    hideLoading();
    // Each way of opening succeeds once at most: after keys come gems even if keys remain, and
    // after gems comes None.
    _opener = _opener == Opener::Keys ? Opener::Gems : Opener::None;
    _record->chests -= _chestsToOpen;
    for (const Reward& reward : readChestOpening(reply).reward)
        addToRecord(*_record, reward);

    MediaUtils::playEffect("chest_open.mp3");
    // Taken after the subtraction, so it is true only if chests remain.
    const bool closesAgain = _record->chests > 0;
    // The redraw waits for the animation, and _opening stays set until then, so a tap on the still
    // visible buttons is ignored.
    _chanceSprite->runAction(
        actions::sequence(KTTemplate::utils::CAnimationUtil::CreateAnimateWithPlist(
                              "ingame_ani_1.plist", "chance_open_%d.png", 1, 10, 0.3F, 1, closesAgain),
                          actions::call([this] { updateData(_record); })));
}

// Reached for a refused reply as well as a failed request. The stage and the chest count are
// untouched, so the same opening can be tried again.
void PayoutPopupLayer2::apiCallBackError(const ApiResponse& reply) {
    hideLoading();
    _opening = false;
    // An empty err_msg means that there is no reason to show, so the connection text takes its
    // place.
    Message message = reply.err_msg.empty() ? Message("Unstable Connection",
                                                      "Unable to open chest as your internet connection is not stable.")
                                            : Message::refusal(reply);
    message.button(buttons::btn1S2Green, "Retry")
        .button(buttons::btn1S2Dim, "Skip", [this] { clickContinue(); })
        .withoutClose()
        .open(topmostParent(), 0, this);
}

void PayoutPopupLayer2::clickMore() {
    openPopup(ShopPopupLayer::create(ShopTab::Keys), this, 0, this);
}
