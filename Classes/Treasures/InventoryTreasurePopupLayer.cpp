/*
 * Builds the popup for one treasure and shows where it can be found, how many the player owns and
 * which buttons apply. init() stores the item, binds the names, loads one of two scene files and
 * then fills the source slots and lays out the buttons. The title, count and price follow in a
 * scheduled updateLabels(), which relies on the button layout being done. The item's fields decide
 * nearly everything here, while the owned quantity decides between silhouette and full picture and
 * whether a gift is possible.
 */
#include "Treasures/InventoryTreasurePopupLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

enum ItemNodeTag { OverlayTag = 2, PictureTag = 3 };
// Kept as the tag of a slot's icon, so the scene node itself records whether its place is taken.
enum SlotTag { FreeSlot = 0, UsedSlot = 1 };

constexpr const char* largeFont = "ag_book_32_o2_blue.fnt";
constexpr const char* smallFont = "ag_book_20_o2_blue.fnt";
constexpr std::uint8_t silhouetteOpacity = 125;
constexpr float sourceLabelWidth = 150;
constexpr float buttonSpread = 70;
constexpr float coinInset = 15;
constexpr float salePriceRise = 20;

Label* createLabel(const std::string& text, const char* font, float width) {
    return BitmapLabel::create(text, font, width, TextAlignment::Center);
}

void addAt(Node& parent, Node* child, Vec2 position) {
    child->setPosition(position);
    parent.addChild(child);
}

// Visibility doubles as the record that a button is offered: layOutButtons() and updateLabels()
// read it back.
void offer(MenuItem& button, bool offered) {
    button.setVisible(offered);
    button.setEnabled(offered);
}

} // namespace

InventoryTreasurePopupLayer* InventoryTreasurePopupLayer::create(const Item& item, int ownedQuantity) {
    return make<InventoryTreasurePopupLayer>(item, ownedQuantity);
}

InventoryTreasurePopupLayer::~InventoryTreasurePopupLayer() = default;

// The part that needs no item. The other init() calls it once the item is stored and the names are
// bound.
bool InventoryTreasurePopupLayer::init() {
    hideLoading();
    return Popup::init();
}

bool InventoryTreasurePopupLayer::init(const Item& item, int ownedQuantity) {
    // Stored first, because bindScene() reads the room status and the later steps read the rest of
    // the item.
    _item = item;
    _ownedQuantity = ownedQuantity;
    _lackItemAlert.setPopupParent(this);
    bindScene();
    if (!init() || !addCCBNode(item.roomStatus != 0 ? "ccbi/InventoryTreasureSpecialPopupLayer.ccbi"
                                                    : "ccbi/InventoryTreasurePopupLayer.ccbi"))
        return false;

    _giftButton->setCaption(createLabel("Gift", largeFont, _giftButton->getContentSize().width));
    _requestButton->setCaption(createLabel("Ask", largeFont, _requestButton->getContentSize().width));
    showPicture();
    showSources();
    layOutButtons();
    _discountLineSprite->setVisible(false);
    _discountString->setVisible(false);
    _priceLabel->setVisible(false);
    // Until this runs, an owned treasure is shown as a silhouette too. It has to come after
    // layOutButtons(), since it reads the money button's visibility and final position.
    scheduleOnce(&InventoryTreasurePopupLayer::updateLabels);
    return true;
}

void InventoryTreasurePopupLayer::bindScene() {
    // Slot 0 takes _node1 and _node1Label, and slot 3 takes _node4 and _node4Label.
    for (std::size_t index = 0; index < _sources.size(); ++index) {
        bind(fmt::format("_node{}", index + 1), _sources[index].icon);
        bind(fmt::format("_node{}Label", index + 1), _sources[index].label);
    }
    bind("_closeMenu", _closeMenu);
    bind("_itemNode", _itemNode);
    bind("_titleLabel", _titleLabel);
    bind("_itemCountLabel", _itemCountLabel);
    bind("_availableLabel", _availableLabel);
    bind("_giftButton", _giftButton);
    bind("_requestButton", _requestButton);
    bind("_moneyButton", _moneyButton);
    bind("_priceLabel", _priceLabel);
    bind("_discountString", _discountString);
    bind("_discountLineSprite", _discountLineSprite);
    // These names are bound only for the special scene, chosen by the same test in init().
    // Otherwise the members stay null, which updateRoomStatusLabels() checks.
    if (_item.roomStatus != 0) {
        bind("_descLabel", _descLabel);
        bind("_descRedLabel", _descRedLabel);
        bind("_roomStatusLabel", _roomStatusLabel);
        bind("_roomStatusNode", _roomStatusNode);
    }
    onMenu("InventoryTreasurePopupLayer::closeButtonTapped", &Popup::removePopup);
    onMenu("InventoryTreasurePopupLayer::moneyButtonTapped", &InventoryTreasurePopupLayer::moneyButtonTapped,
           Sound::Click);
    onMenu("InventoryTreasurePopupLayer::giftButtonTapped", &InventoryTreasurePopupLayer::giftButtonTapped,
           Sound::Click);
    onMenu("InventoryTreasurePopupLayer::requestButtonTapped", &InventoryTreasurePopupLayer::requestButtonTapped,
           Sound::Click);
}

// Looked up by tag at each use. Callers test the result for null.
Sprite* InventoryTreasurePopupLayer::picture() const {
    return sceneChild<Sprite>(_itemNode, PictureTag);
}

void InventoryTreasurePopupLayer::showPicture() {
    CommonUtils::addRoomPlistToCache(_item.isDynamic, _item.roomId);
    SpriteFrame* frame = SpriteFrameCache::shared().getFrame(fmt::format("{}.png", _item.iid));
    // Without a frame for the item, the scene's own picture is left untouched and _pictureColor
    // stays white.
    Sprite* shown = frame ? picture() : nullptr;
    if (!shown)
        return;
    shown->setSpriteFrame(frame);
    // Saved before the picture is blackened, so that updateLabels() can give an owned treasure its
    // colour back.
    _pictureColor = shown->getColor();
    shown->setColor(colors::black);
    shown->setOpacity(silhouetteOpacity);
}

// Sources take the slots in the order of the tests below, without gaps: a treasure found only in
// the store and in Treasure Hunt uses the first and second slots. All slots must be tagged free
// before the first is taken.
void InventoryTreasurePopupLayer::showSources() {
    for (const SourceSlot& slot : _sources)
        slot.icon->setTag(FreeSlot);
    if (_item.shop)
        addAvailableNode("shop.png", "Collection Store");
    if (_item.inChest)
        addAvailableNode("box4.png", "Item Chest");
    if (_item.allowGift)
        addAvailableNode("gift4.png", "Friend's Gift");
    if (_item.inThMode)
        addAvailableNode("token4.png", "Treasure Hunt");
}

// Takes the first slot still tagged free and puts a new sprite and label at the positions of its
// two nodes. With no slot free nothing is added, though four sources and four slots always fit.
void InventoryTreasurePopupLayer::addAvailableNode(const std::string& icon, const std::string& text) {
    const auto* slot =
        std::ranges::find(_sources, FreeSlot, [](const SourceSlot& each) { return each.icon->getTag(); });
    if (slot == _sources.end())
        return;
    slot->icon->setTag(UsedSlot);
    slot->icon->setVisible(true);
    addAt(*_popupContainerLayer, Sprite::createOrEmpty(icon), slot->icon->getPosition());
    addAt(*_popupContainerLayer, createLabel(text, smallFont, sourceLabelWidth), slot->label->getPosition());
}

// Decides which buttons apply and closes the gaps between them. With the ask button at x 160, a
// single button goes to 160 and a pair to 90 and 230, in the order gift, ask, buy. Three buttons
// keep the places the scene gave them.
void InventoryTreasurePopupLayer::layOutButtons() {
    // Giving needs at least one owned piece, while asking does not depend on the quantity.
    offer(*_giftButton, _item.allowGift && _ownedQuantity > 0);
    offer(*_requestButton, _item.allowGift);
    offer(*_moneyButton, _item.shop && _item.price != 0 && _item.priceType == ItemType::Coins);

    std::vector<MenuItem*> shown{_giftButton, _requestButton, _moneyButton};
    std::erase_if(shown, [](const MenuItem* button) { return !button->isVisible(); });
    // Read before any button moves, since the ask button may itself be shifted below.
    const float middle = _requestButton->getPositionX();
    if (shown.size() == 1) {
        shown[0]->setPositionX(middle);
    } else if (shown.size() == 2) {
        shown[0]->setPositionX(middle - buttonSpread);
        shown[1]->setPositionX(middle + buttonSpread);
    }
}

// A treasure not owned gets its title and the locked text, then returns early, so the silhouette
// and the overlay stay. For an owned one the overlay is hidden and the colour and opacity saved or
// overridden by showPicture() are put right.
void InventoryTreasurePopupLayer::updateLabels() {
    // A treasure may keep its price after it has left the shop.
    if (_moneyButton->isVisible() && _item.price > 0)
        showPrice();
    _titleLabel->setString(fmt::format(" {} ", _item.name));
    if (_ownedQuantity < 1) {
        _itemCountLabel->setString(" Locked ");
        return;
    }
    _itemCountLabel->setString(fmt::format(" {} pcs ", _ownedQuantity));
    setChildVisible(_itemNode, OverlayTag, false);
    if (Sprite* shown = picture()) {
        shown->setColor(_pictureColor);
        shown->setOpacity(255);
    }
}

// Writes the original price on the button. If the current price differs, the line is laid across
// it and the current price goes above in small type: with an original price of 500 and a price of
// 400, 500 is struck through and 400 stands 20 higher.
void InventoryTreasurePopupLayer::showPrice() {
    const Vec2 place = _moneyButton->getPosition();
    const float width = _moneyButton->getContentSize().width;
    addAt(*_popupContainerLayer, createLabel(std::to_string(_item.oriPrice), largeFont, width), place);
    // For a button 120 wide the offset is 15 - 60, so the coin sits 45 to the left of the button's
    // position.
    addAt(*_popupContainerLayer, Sprite::createOrEmpty("coin.png"), place + Vec2(coinInset - width / 2, 0));
    if (_item.price == _item.oriPrice)
        return;
    _discountLineSprite->setPosition(place);
    _discountLineSprite->setVisible(true);
    _discountLineSprite->setZOrder(1);
    addAt(*_popupContainerLayer, createLabel(std::to_string(_item.price), smallFont, width),
          place + Vec2(0, salePriceRise));
}

void InventoryTreasurePopupLayer::updateRoomStatusLabels() {
    if (!_roomStatusLabel)
        return;
    _descLabel->setString("This treasure is only available under the\nand specific room statuses.");
    _descRedLabel->setString("Treasure Hunt Mode");
    // The shift is added to the current position, so this method is meant to run once per popup: a
    // second call would move the label by another 25.
    _descRedLabel->setPositionX(_descRedLabel->getPositionX() + 25);
    CommonUtils::setCCLabelTTFFont(_roomStatusLabel, "Fonts/ChaparralPro-Regular.otf", Color{76, 24, 0});
    _roomStatusLabel->setFontSize(15 * getScaleX());
}

// Covers the close menu as well, so while a purchase is waiting the close button is off too.
void InventoryTreasurePopupLayer::setAllButtonEnable(bool enabled) {
    for (const Menu* menu : {_allButtonMenu.get(), _closeMenu.get()}) {
        for (MenuItem* item : menu->getItems())
            item->setEnabled(enabled);
    }
}
