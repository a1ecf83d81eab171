/*
 * Decides what greets a player arriving in the lobby. showArrivalPopups picks one of three queues
 * from the tutorial flags, links the popups to each other and opens only the first; popupOnRepop
 * opens whichever one it is handed later, with the same layer as delegate. addPopupsAfterLogin
 * appends promotions, the welcome-back message and tournament results to the ordinary queue. The
 * sponsor ad stays outside the chain and is limited by its own stored timestamp.
 */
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
#include "Services/Model/ItemName.h"
#include "Services/PlayerState/UserUtils.h"
#include "StackZ.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

bool hasNeverPaid() {
    return UserUtils::getSuccessPaymentCount() <= 0;
}

/// A promotion that cannot be shown means that its media are damaged.
Popup* advertised(Popup* popup, const char* analyticsCategory) {
    // A null popup is passed on as it is, because showArrivalPopups drops nulls later. A null
    // category means that the opening is not tracked.
    if (!popup)
        AdResourceDownloader::verifyAdResource();
    else if (analyticsCategory)
        GAHelper::trackAction(analyticsCategory, "open");
    return popup;
}

Popup* welcomeBack(const std::vector<Reward>& rewards) {
    std::vector<std::string> named;
    for (const Reward& reward : rewards)
        named.push_back(
            fmt::format("{} {}", reward.amt, InventoryHomeLayer::getItemnameFromReward(reward.type, reward.amt)));
    // No rewards means no popup rather than a message with a blank list. Otherwise the parts are
    // joined in order, so three of them read "A and B and C".
    if (named.empty())
        return nullptr;
    return Message("Welcome Back", fmt::format("You've just earned {}", fmt::join(named, " and "))).create();
}

} // namespace

void InventoryHomeLayer::showArrivalPopups(const ApiResponse& reply, const LobbyArrival& arrival,
                                           const Promotion& promotion) {
    PopupChain chain;
    if (!UserUtils::getTutorialFlag()) {
        if (const DailyBonus& bonus = arrival.dailyBonus; bonus.active) {
            const DailyBonus::Part& treasures = bonus.treasures;
            const DailyBonus::Part& logins = bonus.logins;
            chain.push_back(
                LoginRewardPopupLayer2::create(treasures.quantity, treasures.reward, logins.quantity, logins.reward));
        }
        // The daily bonus is already queued at this point, so it comes before everything added
        // here.
        if (UserUtils::getFromPlayMethodFlag())
            addPopupsAfterLogin(chain, reply, arrival, promotion);
        maybeShowSponsorAd();
    } else if (UserUtils::getTutorialCompleteFlag()) {
        chain = {CompleteLayer::create()};
    } else {
        WelcomeLayer* welcome = WelcomeLayer::create();
        // The entry may be null until the clean-up below, so the caller is set only on a real
        // layer.
        if (welcome)
            welcome->setCaller(this);
        chain = {welcome, TutorialHomeLayer::create()};
    }

    // Nulls must go before the linking, which dereferences each entry but the last. {A, null, B}
    // becomes {A, B}, and A then leads straight to B. The chain can also end up empty, which is
    // why front() is guarded.
    std::erase(chain, nullptr);
    for (std::size_t index = 1; index < chain.size(); ++index)
        chain[index - 1]->setNextPopup(chain[index]);
    if (!chain.empty())
        openPopup(chain.front(), this, ArrivalChainZ, this);
}

void InventoryHomeLayer::addPopupsAfterLogin(PopupChain& chain, const ApiResponse& reply, const LobbyArrival& arrival,
                                             const Promotion& promotion) {
    if (const RVECampaign campaign = mainScene()->getRveCampaign(); campaign.campaignId > 0 && hasNeverPaid())
        chain.push_back(advertised(RVPopup::create(campaign), nullptr));
    chain.push_back(welcomeBack(arrival.welcomeBack));

    if (!promotion.image.empty() && promotion.endTime > 0) {
        engine::log("Promo path :%s", promotion.image);
        IBPromoPopup* sale = IBPromoPopup::create(promotion.image, promotion.endTime);
        if (sale)
            sale->setPromoItemType(promotion.type);
        chain.push_back(advertised(sale, "upsell"));
    }
    for (const SpecialOffer& offer : arrival.specialOffers) {
        // The product id is dereferenced below, so an offer without one is skipped, as is one
        // without an end time.
        if (!offer.pid || offer.endTs <= 0)
            continue;
        // The end time arrives in server time and is converted to the device's clock before the
        // popup gets it.
        chain.push_back(advertised(IBPromoPopup2::create(offer.offerId, *offer.pid, reply.toLocalTime(offer.endTs)),
                                   "combo-popup"));
    }
    for (const int roomId : arrival.finishedTournaments)
        chain.push_back(TournamentWinnerPopupLayer::create(roomId));
}

void InventoryHomeLayer::maybeShowSponsorAd() const {
    const std::int64_t now = engine::Clock::nowSeconds();
    // The ad needs a return from the waiting room, a game played, no payment so far and a full day
    // since the last one. Shown at 100,000, it is held back at 186,399 and allowed again at
    // 186,400.
    if (!_fromWaitingRoom || !mainScene()->getGamePlayed() || !hasNeverPaid() ||
        now - UserUtils::getAppSponsorPopupAdLastShownTs() < engine::Clock::secondsPerDay)
        return;
    UserUtils::setAppSponsorPopupAdLastShownTs(static_cast<int>(now));
    CPIUtils::showAppSponsorPopupAd();
}

void InventoryHomeLayer::popupOnRepop(Popup* next) {
    engine::log("InventoryHomeLayer::popupOnRepop");
    openPopup(next, this, ArrivalChainZ, this);
}

std::string InventoryHomeLayer::getItemnameFromReward(ItemType type, int amount) {
    const ItemName* name = ItemName::of(type);
    if (!name)
        return "Reward";
    // Only an amount of exactly 1 takes the singular; 0 takes the plural.
    return amount == 1 ? name->one : name->many;
}
