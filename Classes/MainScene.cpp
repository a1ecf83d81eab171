/*
 * Holds the current screen and, above it, a loading indicator made of a touch mask and an animated
 * sprite. `init` makes the scene known and builds the indicator before it opens the first screen.
 * Later screens come in through `showScreen`, which keeps a reference to the current one. Campaign
 * replies arrive on a worker thread and are handed to the dispatcher before they are stored.
 */
#include "MainScene.h"

#include "AppDelegate.h"
#include "CCExtensions/CAnimationUtil.h"
#include "CCExtensions/CCRadioMenu.h"
#include "CCExtensions/OpacityAwareNode.h"
#include "CrossPromotion.h"
#include "GameLayer.h"
#include "MaskLayer.h"
#include "Services/Server/GLDispatcher.h"
#include "StackZ.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr std::uint8_t veilOpacity = 180;

constexpr int httpOk = 200;

} // namespace

MainScene::MainScene() : ApiCaller(this) {
    GameLayer::registerLoader("OpacityAwareNode", [] { return OpacityAwareNode::create(); });
}

MainScene::~MainScene() {
    _crossPromotion.removeDelegate(this);
    AppDelegate::setMainScene(nullptr);
}

bool MainScene::init() {
    GameLayer::registerLoader("CCRadioMenu", [] { return CCRadioMenu::create(); });
    // The first screen is built before `create` returns, and may already ask for its scene.
    AppDelegate::setMainScene(this);
    crossPromo::connect(_crossPromotion);
    // `showLoading` uses the mask and the sprite without a check, so both must exist before any
    // screen can call it.
    buildLoadingIndicator();
    goToLoading();
    return true;
}

void MainScene::buildLoadingIndicator() {
    _loadingAnimation = actions::repeatForever(KTTemplate::utils::CAnimationUtil::CreateAnimateWithPlist(
        "animation_loading.plist", "loading_%d.png", 1, 11, 0.09F));
    _loadingSprite = Sprite::createOrEmpty("loading_1.png");
    _loadingSprite->setPosition(getContentSize().center());
    _loadingSprite->setVisible(false);
    addChild(_loadingSprite, LoadingIndicatorZ);

    _mask = MaskLayer::create();
    _mask->setInVisibleRect({{}, getContentSize()});
    addChild(_mask, LoadingMaskZ);
}

void MainScene::showLoading() {
    // Calls do not nest: only the first starts the animation, and a single `hideLoading` ends it
    // however many came before.
    if (std::exchange(_loading, true))
        return;
    _mask->setMaskEnable(true);
    _mask->setOpacity(veilOpacity);
    _loadingSprite->setVisible(true);
    _loadingSprite->runAction(_loadingAnimation);
}

void MainScene::hideLoading() {
    _loading = false;
    _mask->setMaskEnable(false);
    _mask->setOpacity(0);
    _loadingSprite->setVisible(false);
    _loadingSprite->stopAllActions();
}

void MainScene::cleanupOnLayerChange() {
    // The local reference keeps the old screen alive until its removal is done.
    if (const RefPtr<GameLayer> old = std::move(_screen))
        old->removeFromParent();
}

void MainScene::showScreen(GameLayer* screen) {
    // After `cleanupOnLayerChange` there is no old screen and only the adding is left to do.
    const RefPtr<GameLayer> old = std::exchange(_screen, screen);
    if (screen)
        addChild(screen, 0);
    if (old)
        old->removeFromParent();
}

void MainScene::updateRVCampaingn() {
    _crossPromotion.getRVCampaignListWithPlaceId(crossPromo::crossSellPlace, false, this);
}

void MainScene::receiveRVCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) {
    // The first campaign's place stands for the whole list. An empty list passes, and replaces the
    // stored campaign with a blank one.
    if (httpStatus != httpOk || failed ||
        (!campaigns.empty() && campaigns.front().placeId != crossPromo::crossSellPlace))
        return;
    // This is the cross-promotion engine's worker.
    ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(
        [this, self = _selfForWorkers, campaign = campaigns.empty() ? RVECampaign() : campaigns.front()] {
            // The task has its own copy of the campaign, as the list may be gone by the time it
            // runs.
            self.deliver([&] { setRveCampaign(campaign); });
        });
}

int MainScene::getNextRVEPlaceIdToCheck(int placeId) {
    constexpr std::array places{crossPromo::crossSellPlace, 5, 6};
    const auto* place = std::ranges::find(places, placeId);
    // The last place is 1 from the end and an unknown id 0, so both give 0; an earlier place gives
    // its neighbour.
    return places.end() - place > 1 ? place[1] : 0;
}
