#include "Inventory/InventoryHomeLayer.h"

#include "Layer/CompleteLayer.h"
#include "Layer/TutorialHomeLayer.h"
#include "Layer/WelcomeLayer.h"
#include "MainScene.h"
#include "Popup/Common/Message.h"
#include "Popup/Progression/LoginRewardPopupLayer2.h"
#include "Popup/Progression/TournamentWinnerPopupLayer.h"
#include "Popup/Shop/IBPromoPopup.h"
#include "Popup/Shop/IBPromoPopup2.h"
#include "Popup/Shop/RVPopup.h"
#include "Services/Bridges/CPIUtils.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

constexpr int chainZOrder = 2;
constexpr int secondsPerDay = 86400;

bool hasNeverPaid() {
    return UserUtils::getSuccessPaymentCount() <= 0;
}

/// A promotion that cannot be shown means that its media are damaged.
Popup* advertised(Popup* popup, const char* analyticsCategory) {
    if (!popup)
        AdResourceDownloader::verifyAdResource();
    else if (analyticsCategory)
        GAHelper::trackAction(analyticsCategory, "open");
    return popup;
}

Popup* welcomeBack(JsonReader rewards) {
    std::vector<std::string> named;
    for (const JsonReader& reward : rewards.oneOrMany()) {
        const int amount = reward["amt"].asInt();
        named.push_back(fmt::format(
            "{} {}", amount, InventoryHomeLayer::getItemnameFromReward(ItemType{reward["type"].asInt()}, amount)));
    }
    if (named.empty())
        return nullptr;
    return Message("Welcome Back", fmt::format("You've just earned {}", fmt::join(named, " and "))).create();
}

} // namespace

void InventoryHomeLayer::showArrivalPopups(const ApiResponse& reply, const Promotion& promotion) {
    PopupChain chain;
    if (!UserUtils::getTutorialFlag()) {
        if (reply.info("user_daily_bonus")["active"].asInt() != 0) {
            const BonusPart treasures = bonusPart(reply, TreasureBonus);
            const BonusPart logins = bonusPart(reply, LoginBonus);
            chain.push_back(
                LoginRewardPopupLayer2::create(treasures.quantity, treasures.reward, logins.quantity, logins.reward));
        }
        if (UserUtils::getFromPlayMethodFlag())
            addPopupsAfterLogin(chain, reply, promotion);
        maybeShowSponsorAd();
    } else if (UserUtils::getTutorialCompleteFlag()) {
        chain = {CompleteLayer::create()};
    } else {
        WelcomeLayer* welcome = WelcomeLayer::create();
        if (welcome)
            welcome->setCaller(this);
        chain = {welcome, TutorialHomeLayer::create()};
    }

    std::erase(chain, nullptr);
    for (std::size_t index = 1; index < chain.size(); ++index)
        chain[index - 1]->setNextPopup(chain[index]);
    if (!chain.empty())
        openPopup(chain.front(), this, chainZOrder, this);
}

void InventoryHomeLayer::addPopupsAfterLogin(PopupChain& chain, const ApiResponse& reply, const Promotion& promotion) {
    if (const RVECampaign campaign = mainScene()->getRveCampaign(); campaign.campaignId > 0 && hasNeverPaid())
        chain.push_back(advertised(RVPopup::create(campaign), nullptr));
    chain.push_back(welcomeBack(reply["reward"]));

    if (!promotion.image.empty() && promotion.endTime > 0) {
        engine::log("Promo path :%s", promotion.image);
        IBPromoPopup* sale = IBPromoPopup::create(promotion.image, promotion.endTime);
        if (sale)
            sale->setPromoItemType(promotion.type);
        chain.push_back(advertised(sale, "upsell"));
    }
    for (const JsonReader& offer : reply.info("iab_upsell_product").elements()) {
        if (!offer["pid"].isString() || offer["end_ts"].asInt() <= 0)
            continue;
        const int offerId = offer["offer_id"].asInt() == 0 ? 1 : offer["offer_id"].asInt();
        chain.push_back(advertised(
            IBPromoPopup2::create(offerId, offer["pid"].asString(), reply.toLocalTime(offer["end_ts"].asInt())),
            "combo-popup"));
    }
    if (const JsonReader finished = reply.info("user_rank_reward"); finished["available"].asInt() > 0) {
        const JsonReader rooms = finished["room_list"];
        for (const JsonReader& roomId : rooms.isNumber() ? std::vector{rooms} : rooms.elements())
            chain.push_back(TournamentWinnerPopupLayer::create(roomId.asInt()));
    }
}

void InventoryHomeLayer::maybeShowSponsorAd() const {
    const std::int64_t now = engine::Clock::nowSeconds();
    if (!_fromWaitingRoom || !mainScene()->getGamePlayed() || !hasNeverPaid() ||
        now - UserUtils::getAppSponsorPopupAdLastShownTs() < secondsPerDay)
        return;
    UserUtils::setAppSponsorPopupAdLastShownTs(static_cast<int>(now));
    CPIUtils::showAppSponsorPopupAd();
}

void InventoryHomeLayer::popupOnRepop(Popup* next) {
    engine::log("InventoryHomeLayer::popupOnRepop");
    openPopup(next, this, chainZOrder, this);
}

std::string InventoryHomeLayer::getItemnameFromReward(ItemType type, int amount) {
    static const std::map<ItemType, std::pair<const char*, const char*>> names{
        {ItemType::Coins, {"Coin", "Coins"}},
        {ItemType::Chips, {"Chip", "Chips"}},
        {ItemType::Keys, {"Key", "Keys"}},
        {ItemType::Power, {"Power", "Power"}},
        {ItemType::Tokens, {"Gem", "Gems"}},
        {ItemType::Treasure, {"Treasure", "Treasure"}},
        {ItemType::Dauber, {"Dauber", "Daubers"}},
        {ItemType::Frame, {"Avatar Frame", "Avatar Frames"}},
        {ItemType::Wildcard, {"Wild Card", "Wild Cards"}},
    };
    const auto name = names.find(type);
    if (name == names.end())
        return "Reward";
    return amount == 1 ? name->second.first : name->second.second;
}
