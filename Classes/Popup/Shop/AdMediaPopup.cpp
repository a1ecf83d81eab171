/*
 * Provides the building blocks with which promotion popups assemble themselves from picture files
 * and a layout. A derived popup calls initAdMedia first, since pictures, countdown and close
 * button are added to the container it creates. It then selects a downloaded or the packaged
 * folder, against which file names are resolved. The countdown updates itself on a timer from the
 * stored end time.
 */
#include "Popup/Shop/AdMediaPopup.h"

#include "CCExtensions/CommonUtils.h"
#include "Popup/Shop/PromoUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

namespace {

/// There is one pack for all screens, drawn for the sharper ones.
constexpr float downloadedPixelsPerPoint = 2;

} // namespace

bool AdMediaPopup::initAdMedia() {
    if (!Popup::init() || !PromoUtils::verifyPromoItem())
        return false;
    _popupContainerLayer = Layer::create();
    _popupContainerLayer->setAnchorPoint({0, 0});
    // With its origin at the centre of the popup, the container turns layout positions into
    // offsets from there.
    _popupContainerLayer->setPosition(getContentSize().center());
    addChild(_popupContainerLayer);
    return true;
}

void AdMediaPopup::usePackagedFolder(const std::string& analyticsLabel) {
    GAHelper::trackAction("promotion", "default-popup", analyticsLabel);
    AdResourceDownloader::verifyAdResource();
    _folder = "ads";
    // addPicture reads this flag and leaves packaged pictures at their own scale.
    _packaged = true;
}

std::string AdMediaPopup::pathOf(const std::string& name) const {
    return FileUtils::pathInside(_folder, name).value_or("");
}

bool AdMediaPopup::hasFile(const std::string& name) const {
    const std::string path = pathOf(name);
    // An empty path, which pathOf returns for a name outside the folder, is rejected before the
    // file system is asked.
    return !path.empty() && FileUtils::exists(path);
}

Value AdMediaPopup::readLayout(const std::string& name) const {
    return hasFile(name) ? PropertyList::read(pathOf(name)) : Value();
}

Sprite* AdMediaPopup::addPicture(const std::string& name, Vec2 position) {
    Sprite* picture = hasFile(name) ? Sprite::create(pathOf(name)) : nullptr;
    if (!picture)
        return nullptr;
    // Downloaded pictures hold two pixels per point. At a content scale factor of 1 they are
    // halved, at 2 they keep their size, and at 4 they are doubled.
    if (!_packaged)
        picture->setScale(Director::shared().getContentScaleFactor() / downloadedPixelsPerPoint);
    picture->setPosition(position);
    _popupContainerLayer->addChild(picture);
    return picture;
}

bool AdMediaPopup::addCountdown(const std::optional<PromoCountdown>& countdown, std::int64_t endTime) {
    if (!countdown)
        return true;
    const auto& background = countdown->background;
    // A missing background setting counts as success. A named picture that fails to load does not
    // stop the countdown, but the caller learns of it through the result.
    const bool backed = !background || addPicture(background->file, background->position);
    _countdown = BitmapLabel::create("", "ag_book_28_yellow_o2_deepred.fnt");
    if (!_countdown)
        return false;
    _countdown->setPosition(countdown->position);
    _countdown->setColor(countdown->color);
    _popupContainerLayer->addChild(_countdown);
    _endTime = endTime;
    // Fills the label at once, since it was created without text and the timer first fires an
    // interval later. _endTime must be set before this call.
    countDown();
    schedule(&AdMediaPopup::countDown, 1);
    return backed;
}

void AdMediaPopup::countDown() {
    // The remainder drops whole days: 90000 seconds left give 3600. It is taken in 64 bits, so the
    // narrowed value stays within a day and fits an int.
    const auto secondsLeft = static_cast<int>((_endTime - Clock::nowSeconds()) % Clock::secondsPerDay);
    _countdown->setString(CommonUtils::getFormatedTimeForTypeB(secondsLeft, "%s"));
}

void AdMediaPopup::addCloseButton(Vec2 position) {
    SpriteFrameCache::shared().addSheet("commonBtn.plist");
    auto* close = ControlButton::create("close_pop.png", "close_pop_press.png");
    close->setName("closeButtonTapped");
    close->setCallback(handler(&Popup::removePopup));
    close->setPosition(position);
    _popupContainerLayer->addChild(close);
}
