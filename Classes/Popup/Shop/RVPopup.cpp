/*
 * Builds an advertisement for one campaign from a picture, texts and two buttons, and reports its
 * opening and its acceptance to analytics. The campaign is stored first, because the picture, the
 * captions and later the tap handlers all read it. Without a picture init fails, and create then
 * lets the popup close itself. Accepting opens the store, drops the cached campaign and removes
 * the popup; declining only removes it.
 */
#include "Popup/Shop/RVPopup.h"

#include "CCExtensions/CommonUtils.h"
#include "CrossPromotion.h"
#include "Popup/Shop/Campaigns.h"
#include "Services/Bridges/GAHelper.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

namespace {

constexpr Size pictureBox{380, 104};
constexpr Size textBox{400, 100};
constexpr Size captionBox{450, 100};
constexpr Size buttonSize{260, 40};

struct Shadow final {
    Color color;
    int direction; ///< Degrees clockwise from the top.
};

struct TextStyle final {
    Size box;
    float fontSize;
    Color color;
    TextAlignment alignment;
    std::optional<Shadow> shadow;
};

constexpr int above = 0;
constexpr int below = 180;
constexpr TextStyle titleStyle{textBox, 24, colors::white, TextAlignment::Left, std::nullopt};
constexpr TextStyle descriptionStyle{textBox, 15, {40, 40, 40}, TextAlignment::Center, Shadow{colors::white, below}};
constexpr TextStyle acceptStyle{captionBox, 17, colors::white, TextAlignment::Center, Shadow{{38, 94, 6}, above}};
constexpr TextStyle declineStyle{
    captionBox, 17, {126, 126, 126}, TextAlignment::Center, Shadow{{197, 197, 197}, below}};

/// Never null.
Node* makeText(const std::string& text, const TextStyle& style) {
    constexpr int spread = 45;
    Node* label = CommonUtils::createLabel(text, style.box, "Helvetica-Bold", style.fontSize, style.color, 0,
                                           colors::black, style.alignment);
    // An empty node stands in for a label that could not be made, so callers can place it or use
    // it as a caption without a check.
    if (!label)
        return Node::create();
    if (const auto& shadow = style.shadow) {
        // The shadow covers an arc of 45 degrees to either side of its direction: below, at 180,
        // gives 135 to 225, and above, at 0, gives -45 to 45.
        if (Node* cast = CommonUtils::createDropShadow(label, 1, shadow->color, shadow->direction - spread,
                                                       shadow->direction + spread))
            label->addChild(cast, -1);
    }
    return label;
}

Node* makeButton(const std::string& frame, Node* caption, Button::Callback callback) {
    auto* button = ControlButton::create(frame);
    button->setContentSize(buttonSize);
    button->setCaption(caption);
    button->setCallback(std::move(callback));
    return button;
}

} // namespace

RVPopup* RVPopup::create(RVECampaign campaign) {
    auto* popup = make<RVPopup>();
    if (popup && !popup->init(std::move(campaign)))
        popup->scheduleOnce(&RVPopup::closeButtonTapped);
    return popup;
}

bool RVPopup::init(RVECampaign campaign) {
    _popupContainerLayer = Layer::create();
    addChild(_popupContainerLayer);
    _campaign = std::move(campaign);
    crossPromo::connect(_crossPromotion);
    GAHelper::trackAction("xsell", "short-of-coins-xsell-open", _campaign.campaignName);

    // The downloaded picture is preferred and the served one is the fallback. Both are tried
    // before anything is placed, so a failure leaves the container empty.
    Sprite* picture = campaigns::downloadedPicture(_campaign, pictureBox);
    if (!picture)
        picture = campaigns::servedPicture(_campaign, pictureBox);
    if (!picture)
        return false;

    // Offsets count from the centre of the popup. The buttons at -88 and -138 are 50 apart and 40
    // high, which leaves a gap of 10 between them.
    const auto place = [this](Node* node, Vec2 fromCenter) {
        node->setPosition(getContentSize().center() + fromCenter);
        _popupContainerLayer->addChild(node);
    };
    SpriteFrameCache::shared().addSheet("rvinterstitial.plist");
    place(Sprite::createOrEmpty("interstitial-bg"), {0, 0});
    Node* title = makeText("Merrowdale", titleStyle);
    // Anchored at its left edge, the title's box of 400 runs from -210 to 190 instead of being
    // centred on its position.
    title->setAnchorPoint({0, 0.5F});
    place(title, {-210, 120});
    place(picture, {0, 36});
    place(makeText(_campaign.campaignDescription, descriptionStyle), {0, -40});
    place(makeButton("interstitial-btn-green", makeText(_campaign.campaignName, acceptStyle),
                     handler(&RVPopup::gotoShopButtonTapped)),
          {0, -88});
    place(makeButton("interstitial-btn-grey", makeText("No, get it later", declineStyle),
                     handler(&RVPopup::closeButtonTapped)),
          {0, -138});
    return true;
}

void RVPopup::gotoShopButtonTapped() {
    GAHelper::trackAction("xsell", "short-of-coins-xsell-click", _campaign.campaignName);
    campaigns::openInStore(_crossPromotion, _campaign);
    resetRVECampaignCache();
    // Removal comes last, since the steps before it still use the campaign and the connection that
    // this popup owns.
    removePopup();
}

void RVPopup::resetRVECampaignCache() {
    crossPromo::forgetCrossSellCampaign();
}
