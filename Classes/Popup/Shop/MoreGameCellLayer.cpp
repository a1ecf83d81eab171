/*
 * Lays out one row per advertised game and lets the player drag them behind a fixed window.
 * `updateCampaignList` rebuilds everything from the campaigns it is given and works out how far
 * the list may travel. The rows sit on a layer of their own, so a drag moves that layer while the
 * clip window stays where it is. A tap on a row's button rebuilds a small campaign from the
 * button's product and opens it in the store.
 */
#include "Popup/Shop/MoreGameCellLayer.h"

#include "CrossPromotion.h"
#include "KTApp/RVEngine/RVEngineWrap.h"
#include "Popup/Shop/CCProductObject.h"
#include "Popup/Shop/Campaigns.h"
#include "Services/Bridges/GAHelper.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

constexpr Vec2 layerPosition{0, -20};
constexpr Rect listArea{55, 55, 455, 250};
constexpr Vec2 firstRow{285, 280};
constexpr float rowGap = 5;
constexpr float iconSide = 54;
constexpr int rowsThatFit = 3;
/// How much of the list is still in the window when it has been dragged to its end.
constexpr float lastStretch = 140;
constexpr float springSeconds = 0.1F;
constexpr int aboveRows = 1;

constexpr const char* largeFont = "ag_book_28_o2_blue.fnt";
constexpr const char* smallFont = "ag_book_24_o2_blue.fnt";

} // namespace

bool MoreGameCellLayer::init() {
    if (!GameLayer::init())
        return false;
    setPosition(layerPosition);
    // The touch methods move only this layer; `getClipRect` measures from the outer one.
    _rows = Layer::create();
    addChild(_rows);
    setTouchEnabled(true);
    return true;
}

int MoreGameCellLayer::updateCampaignList(const std::vector<RVECampaign>& campaigns) {
    _rows->removeAllChildren();
    // A spring-back still running would otherwise pull the new rows away from the start position
    // set next.
    _rows->stopAllActions();
    _rows->setPosition(0, 0);
    Menu* menu = Menu::create();
    // One menu holds the buttons of all rows and lies above their backgrounds.
    _rows->addChild(menu, aboveRows);

    int count = 0;
    Vec2 anchor = firstRow;
    for (const RVECampaign& campaign : campaigns) {
        if (campaign.targetAppStatus == RVECampaign::StatusI)
            continue;
        // The row is placed at the current anchor, and the anchor then moves down by the row's
        // height and the gap. With rows 80 high, the first is at 280 and the second at 195.
        anchor.y -= addRow(campaign, anchor, *menu) + rowGap;
        ++count;
    }
    // Rows that were skipped do not count, so a list of four campaigns with one installed cannot
    // be dragged.
    _dragEnabled = count > rowsThatFit;
    // Four rows 80 high bring the anchor from 280 to -60. The list is then 340 long, and less the
    // 140 that stay in view it may move up by 200.
    _topPosition = {0, firstRow.y - anchor.y - lastStretch};
    // The buttons are new and have not been given a touch priority yet.
    resetChildrenTouchPriority();
    return count;
}

float MoreGameCellLayer::addRow(const RVECampaign& campaign, Vec2 anchor, Menu& menu) {
    SpriteFrameCache::shared().addSheet("popupType011.plist");
    Sprite* background = Sprite::createOrEmpty("list_item1.png");
    background->setPosition(anchor);
    _rows->addChild(background);

    // A row without a picture is still shown, with its texts and button.
    if (Sprite* icon = campaigns::servedPicture(campaign, {iconSide, iconSide})) {
        icon->setPosition(anchor - Vec2(180, 0));
        _rows->addChild(icon);
    }
    addText(campaign.campaignName, largeFont, 300, anchor + Vec2(-145, 20));
    addText(campaign.campaignDescription, smallFont, 250, anchor + Vec2(-145, -10));

    // The product only carries the campaign to `clickFree`: `productType` holds the campaign's id
    // here, not a kind of item.
    auto* product = make<CCProductObject>();
    product->productType = ItemType{campaign.campaignId};
    product->productId = campaign.appStoreId;
    auto* button =
        MenuItem::create("btn1_s2_orange.png", "btn1_s2_orange_press.png", handler(&MoreGameCellLayer::clickFree));
    button->setCaption(BitmapLabel::create("Free", largeFont));
    button->setUserObject(product);
    button->setPosition(anchor + Vec2(155, 0));
    menu.addChild(button);
    // The scaled height, since that is the room the row takes up on screen.
    return background->getContentSize().height * background->getScaleY();
}

void MoreGameCellLayer::addText(const std::string& text, const std::string& font, float width, Vec2 position) {
    BitmapLabel* label = BitmapLabel::create(text, font, width);
    if (!label)
        return;
    // Anchored at the left edge, so that names and descriptions of different lengths start at the
    // same place.
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(position);
    _rows->addChild(label);
}

void MoreGameCellLayer::clickFree(MenuItem* sender) {
    // A second tap must not open the store again. The button stays off until the list is rebuilt
    // with new ones.
    sender->setEnabled(false);
    const auto* product = sender->getUserObject<CCProductObject>();
    RVECampaign campaign;
    // Reverses the packing in `addRow`; the campaign's other fields keep their defaults.
    campaign.campaignId = static_cast<int>(product->productType);
    campaign.appStoreId = product->productId;

    RVEngineWrap crossPromotion;
    crossPromo::connect(crossPromotion);
    campaigns::openInStore(crossPromotion, campaign);
    GAHelper::trackAction("xsell", "xsell-product", product->productId);
}

std::optional<Rect> MoreGameCellLayer::getClipRect() const {
    // The window is the frame's well: it grows with the popup, and is not lowered with the rows.
    const Vec2 corner = Vec2(listArea.x, listArea.y) - layerPosition;
    const Vec2 low = convertToWorldSpace(corner);
    const Vec2 high = convertToWorldSpace(corner + Vec2(listArea.width, listArea.height));
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void MoreGameCellLayer::registerWithTouchDispatcher() {
    // The parent's priority has to be set before this layer is added to the popup, or the list
    // registers relative to 0.
    TouchDispatcher::shared().addHandler(this, _parentTouchPriority - ListCellLead);
}

bool MoreGameCellLayer::onTouchBegan(const Touch& touch) {
    // A touch is refused when the list is short or the finger is outside the window, so hidden
    // parts of the rows cannot be dragged.
    return _dragEnabled && !isClippedAt(touch.location);
}

void MoreGameCellLayer::onTouchMoved(const Touch& touch) {
    // There is no limit during the drag; `onTouchEnded` brings the list back.
    _rows->setPositionY(_rows->getPositionY() + touch.delta().y);
}

void MoreGameCellLayer::onTouchEnded(const Touch& /*touch*/) {
    // With a top position of 200, a list let go at 230 returns to 200 and one at -15 returns to 0.
    // Anything between stays where it is.
    if (_rows->getPositionY() > _topPosition.y)
        _rows->runAction(actions::moveTo(springSeconds, _topPosition));
    else if (_rows->getPositionY() < 0)
        _rows->runAction(actions::moveTo(springSeconds, {0, 0}));
}
