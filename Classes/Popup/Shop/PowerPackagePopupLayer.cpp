/*
 * Keeps eight stock counters in step with the server's list of the player's power items, and plays
 * an effect when a stock grows. The stock is asked for when the page is set up and after a store
 * purchase, while a purchase from the server brings it in the same reply. All these replies end in
 * updatePowerStockCallback, which passes each quantity to updateCountLabel. A refused purchase
 * keeps the page locked while the stock is read again.
 */
#include "Popup/Shop/PowerPackagePopupLayer.h"

#include "CCExtensions/CAnimationUtil.h"
#include "Ingame/RoundTypes.h"
#include "Popup/Common/ErrorPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Replies/UserItems.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

struct PowerUp final {
    PowerItemId id;
    const char* member; ///< Begins the names of its label and its icon.
    const char* effect;
    int frames;
};

// The position in this table is also the index into _counters, so both must keep the same length
// and order.
constexpr std::array<PowerUp, PowerPackagePopupLayer::powerUpCount> powerUps{{
    {PowerItemId::FreeDaub, "_freeCell", "center_ball", 5},
    {PowerItemId::FiveFreeDaubs, "_5xCell", "center_ball", 5},
    {PowerItemId::InstantBingo, "_bingo", "bingo", 5},
    {PowerItemId::Coin, "_coin", "coin", 10},
    {PowerItemId::Chip, "_chip", "chip", 5},
    {PowerItemId::Gem, "_crystal", "gem", 5},
    {PowerItemId::Chest, "_chest", "dice", 7},
    {PowerItemId::DoublePayout, "_2xPayout", "2X", 5},
}};

constexpr int powerType = static_cast<int>(ItemType::Power);
constexpr int maxStockRetries = 3;
constexpr float effectFrameSeconds = 0.1F;
constexpr float effectScaleInShop = 0.42F;
constexpr Vec2 effectOverIcon{0, 14};
constexpr Vec2 effectOverLabel{0, 80};

ApiRequest stockRequest() {
    return playerRequest().getUserItems(powerType).getUserInfo();
}

// A power-up missing from the list counts as 0; if it is listed more than once, the last entry
// wins.
int quantityOf(PowerItemId id, const UserItems& userItems) {
    int quantity = 0;
    for (const UserItem& entry : userItems.items) {
        if (entry.type == ItemType::Power && PowerItemId{entry.iid} == id)
            quantity = entry.qty;
    }
    return quantity;
}

Action effectOf(const PowerUp& powerUp) {
    // fmt fills only the braces and leaves %d for the frame number: the coin gives
    // ingame_ani_effect_coin_give_%d.png, with 10 frames.
    return KTTemplate::utils::CAnimationUtil::CreateAnimateWithPlist(
        "ingame_ani_2.plist", fmt::format("ingame_ani_effect_{}_give_%d.png", powerUp.effect), 1, powerUp.frames,
        effectFrameSeconds);
}

} // namespace

PowerPackagePopupLayer::PowerPackagePopupLayer() : CurrencyPackagePopupLayer(ItemType::Power) {
    for (std::size_t index = 0; index < powerUpCount; ++index) {
        // The member prefix yields both scene names, so "_coin" binds _coinCountLabel and
        // _coinIcon.
        bind(fmt::format("{}CountLabel", powerUps[index].member), _counters[index].label);
        bind(fmt::format("{}Icon", powerUps[index].member), _counters[index].icon);
    }
}

PowerPackagePopupLayer::~PowerPackagePopupLayer() = default;

PowerPackagePopupLayer* PowerPackagePopupLayer::createForShopPopup() {
    return make<PowerPackagePopupLayer>();
}

PowerPackagePopupLayer* PowerPackagePopupLayer::create(bool giftsAllowed) {
    return make<PowerPackagePopupLayer>(giftsAllowed);
}

bool PowerPackagePopupLayer::init() {
    requestPowerStock();
    return CurrencyPackagePopupLayer::init();
}

bool PowerPackagePopupLayer::init(bool giftsAllowed) {
    requestPowerStock();
    return initWithScene("ccbi/PowerPackagePopupLayer.ccbi", giftsAllowed);
}

ApiRequest PowerPackagePopupLayer::requestFor(const Item& item) const {
    // Asks for the stock along with the purchase, since buyItemCallback reads the new quantities
    // from that same reply.
    return buyRequest(item).getUserItems(powerType);
}

// Serves both the purchase and the stock requests that follow a refusal. Refusals one to three
// each send another request and return with the lock held; a fourth in a row falls through, resets
// the counter and unlocks the page.
void PowerPackagePopupLayer::buyItemCallback(const ApiResponse& reply) {
    if (reply.refused()) {
        openPopup(ErrorPopupLayer::create(reply), host(), 0, this);
        // The page stays locked while the stock is read again; that reply comes here too.
        if (++_stockRetries <= maxStockRetries) {
            post(stockRequest(), &PowerPackagePopupLayer::buyItemCallback,
                 &PowerPackagePopupLayer::buyItemErrorCallback);
            return;
        }
    } else {
        updatePowerStockCallback(reply);
        ScreenSwitch::loadUserInfomation();
    }
    _stockRetries = 0;
    unlockServerReq();
}

void PowerPackagePopupLayer::purchaseFinish() {
    CurrencyPackagePopupLayer::purchaseFinish();
    // The credit came through the store, so no reply to a buy request has brought the new
    // quantities.
    requestPowerStock();
}

void PowerPackagePopupLayer::requestPowerStock() {
    post(stockRequest(), &PowerPackagePopupLayer::updatePowerStockCallback,
         &PowerPackagePopupLayer::updatePowerStockErrorCallback);
}

void PowerPackagePopupLayer::updatePowerStockCallback(const ApiResponse& reply) {
    UserUtils::setUserInfo(reply.getinfo);
    showBalance();
    const UserItems userItems = readUserItems(reply);
    // A reply without the list still refreshes the balance but leaves the counters alone; reading
    // it as an empty list would set them all to 0.
    if (!userItems.listed)
        return;
    for (std::size_t index = 0; index < powerUpCount; ++index)
        updateCountLabel(index, quantityOf(powerUps[index].id, userItems));
}

void PowerPackagePopupLayer::updateCountLabel(std::size_t index, int count) {
    Counter& counter = _counters[index];
    const int shown = std::exchange(counter.count, count);
    // Only growth from a stock above zero is animated: 3 to 5 plays the effect, while 0 to 5, as
    // on the first load, and 5 to 4 write the label at once.
    const Action effect = shown != 0 && shown < count ? effectOf(powerUps[index]) : Action();
    if (!effect)
        return afterUpdateCountlabel(index);

    Sprite* sprite = Sprite::create();
    const Node* origin = shop() ? counter.icon.get() : counter.label.get();
    // The icon or label may sit under another parent, so its position goes through world space
    // into this page's, where the sprite is added.
    const Vec2 place = convertToNodeSpace(origin->getParent()->convertToWorldSpace(origin->getPosition()));
    sprite->setPosition(place + (shop() ? effectOverIcon : effectOverLabel));
    sprite->setScale(shop() ? effectScaleInShop : 1);
    addChild(sprite);
    sprite->runAction(actions::sequence(effect, actions::call([this, index, sprite] {
                                            afterUpdateCountlabel(index);
                                            sprite->removeFromParent();
                                        })));
}

void PowerPackagePopupLayer::afterUpdateCountlabel(std::size_t index) {
    // Reads the stored count when the effect ends, so a change that arrived in the meantime is
    // shown too.
    _counters[index].label->setString(std::to_string(_counters[index].count));
}
