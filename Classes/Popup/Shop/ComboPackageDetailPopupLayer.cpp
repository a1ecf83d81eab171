/*
 * Shows the contents of a combo package as a card with one row per entry. init copies the
 * catalogue row into an IAPItem, gives up if that holds no entries, and then builds the card on a
 * fixed-size stage. addRows asks wordingOf for each entry's icon and unit and uses place to line
 * the parts up. Positions are therefore in stage coordinates rather than window coordinates.
 */
#include "Popup/Shop/ComboPackageDetailPopupLayer.h"

#include "Ingame/RoundTypes.h"
#include "Services/Database/DataUtils.h"
#include "Services/Model/Currency.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

#include <array>
#include <optional>

using namespace engine;

namespace {

/// The places below are those of a stage of this size, which is centred in the window.
constexpr Size stage{480, 320};
constexpr Vec2 titlePlace{235, 210};
constexpr Vec2 returningCustomersPlace{242, 82};
constexpr float iconX = 200;
constexpr float amountX = 205;
// The number of rows caps how many entries are shown. Each separator in lineYs lies between two
// neighbouring rows, such as 167 between 182 and 153, so there is one fewer.
constexpr std::array rowYs = {182.F, 153.F, 124.F, 95.F};
constexpr std::array lineYs = {167.F, 137.F, 108.F};
constexpr Vec2 leftMiddle{0, 0.5F};
constexpr Vec2 rightMiddle{1, 0.5F};
constexpr Color darkBrown{69, 32, 5};
constexpr const char* textFont = "ag_book_24_o2_blue.fnt";

struct Wording final {
    const char* icon;
    const char* unit;
};

// Gives nothing for a type that is neither a wildcard nor a known currency, and addRows then skips
// the entry. Wildcards are settled before the currency lookup because they have their own icon and
// words.
std::optional<Wording> wordingOf(const Reward& entry) {
    // Amounts of 0 and 1 both take the singular.
    const bool one = entry.amt < 2;
    if (entry.type == ItemType::Wildcard)
        return Wording{"token.png", one ? "Wildcard" : "Wildcards"};
    const Currency* currency = Currency::of(entry.type);
    if (!currency)
        return std::nullopt;
    // Powers fall through because their wording depends on the item id: free daubs are called
    // cells and follow the amount, while other powers use the currency's singular name for any
    // amount.
    if (entry.type != ItemType::Power)
        return Wording{currency->icon, currency->nameFor(entry.amt)};
    if (PowerItemId{entry.iid} == PowerItemId::FreeDaub)
        return Wording{currency->icon, one ? "Free Cell" : "Free Cells"};
    return Wording{currency->icon, currency->name().one};
}

} // namespace

ComboPackageDetailPopupLayer* ComboPackageDetailPopupLayer::create(const std::string& productId) {
    return make<ComboPackageDetailPopupLayer>(productId);
}

bool ComboPackageDetailPopupLayer::init(const std::string& productId) {
    IAPItem combo;
    fillInIAPItemFromAppStoreItem(combo, DataUtils::getAppStoreItem(productId));
    // The entries are tested before Popup::init, so an unusable product fails before any scene
    // work is done.
    if (combo.entries.empty() || !Popup::init())
        return false;

    setOpacity(0);
    SpriteFrameCache::shared().addSheet("shop.plist");
    SpriteFrameCache::shared().addSheet("icon.plist");
    _popupContainerLayer = Layer::create();
    _popupContainerLayer->setContentSize(stage);
    // Centres the stage: in a window 568 wide its left edge lies at 284 - 240 = 44.
    _popupContainerLayer->setPosition(getContentSize().center() - stage.center());
    addChild(_popupContainerLayer);

    // The card itself is the menu item, so a tap anywhere on it closes the popup. Both states use
    // the same picture.
    MenuItem* card = MenuItem::create("vip_combo.png", "vip_combo.png", handler(&Popup::removePopup));
    card->setPosition(stage.center());
    _popupContainerLayer->addChild(Menu::create({card}));
    place(BitmapLabel::create(combo.name, textFont), titlePlace);
    addRows(combo.entries);
    if (combo.returningCustomers) {
        auto* note = TrueTypeLabel::create("Returning customers special", "Fonts/ChaparralPro-Bold.otf", 14);
        note->setColor(darkBrown);
        place(note, returningCustomersPlace);
    }
    return true;
}

void ComboPackageDetailPopupLayer::fillInIAPItemFromAppStoreItem(IAPItem& item, const AppStoreItem& row) {
    item.locked = row.lock;
    // The presence of a purchase-count condition is enough here; the number it requires is not
    // looked at.
    item.returningCustomers = std::ranges::count(row.prereqs, PrereqType::PurchaseCount, &Prereq::type) > 0;
    item.entries = row.comboEntries;
    item.name = row.name;
}

void ComboPackageDetailPopupLayer::addRows(const std::vector<Reward>& entries) {
    std::size_t row = 0;
    for (const Reward& entry : entries) {
        const std::optional<Wording> wording = wordingOf(entry);
        // A skipped entry does not advance the row, so no gap appears. Once the four rows are used
        // up, further entries are dropped.
        if (!wording || row == rowYs.size())
            continue;
        const float y = rowYs[row];
        place(Sprite::createOrEmpty(wording->icon), {iconX, y}, rightMiddle);
        // The unit starts where the amount ends, so longer numbers push it right. An amount label
        // 40 wide that starts at 205 puts the unit at 245.
        const float unitX = place(BitmapLabel::create(fmt::format(" {}", entry.amt), "ag_book_32_o2_blue.fnt"),
                                  {amountX, y}, leftMiddle);
        place(BitmapLabel::create(fmt::format(" {}", wording->unit), textFont), {unitX, y}, leftMiddle);
        // The fourth row has no separator; without this test lineYs would be read past its end.
        if (row < lineYs.size())
            place(Sprite::createOrEmpty("dotline_red.png"), {stage.center().x, lineYs[row]});
        ++row;
    }
}

// The anchor decides which point of the node lands on the position. The returned edge is in the
// container's coordinates, so it can serve directly as the x of the next node.
float ComboPackageDetailPopupLayer::place(Node* node, Vec2 position, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    _popupContainerLayer->addChild(node);
    return node->getBoundingBox().maxX();
}
