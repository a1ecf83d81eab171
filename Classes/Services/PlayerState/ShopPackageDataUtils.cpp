/*
 * Keeps the time stamps that tell whether a shop list or a place's campaigns are still fresh, and
 * stores the campaigns themselves as JSON. Shop lists are described by the `lists` table, while
 * campaign entries get their keys from the place id. Both kinds of stamp are judged by `isStale`,
 * and a stamp of 0 forces a refresh. After a fetch the stamp has to be set:
 * `setCachedRVECampaignList` does so itself, whereas for a shop list the caller uses
 * `setLastUpdateTs`.
 */
#include "Services/PlayerState/ShopPackageDataUtils.h"

#include "KTApp/RVEngine/RVECampaign.h"
#include "Services/PlayerState/UserData.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Clock.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace {

using Batch = engine::KeyValueStore::Batch;
using MobileGame::UserData;
using PackageType = ShopPackageDataUtils::PackageType;

// In seconds: 3 * 3600.
constexpr int threeHours = 10800;

// Ties a list to the key of its stamp and to the seconds it stays valid. `stamp` is the key, not
// the time.
struct CachedList final {
    PackageType type;
    Keys::Integer stamp;
    int period;
};

// A type without a row here has no stamp: `setLastUpdateTs` ignores it and `needRefreshCache` says
// true each time.
constexpr CachedList lists[] = {
    {PackageType::InAppPurchase, Keys::inAppPurchaseTs, engine::Clock::secondsPerDay},
    {PackageType::CurrencyShop, Keys::currencyShopTs, threeHours},
    {PackageType::Treasure, Keys::currencyTreasureTs, threeHours},
};

// Pairs a JSON name with the field it fills. Encoding and decoding both walk this table and the
// next, so a new number or text needs one row. Changing a name cuts off the values in lists
// already stored.
constexpr std::pair<const char*, int RVECampaign::*> campaignNumbers[] = {
    {"campaignId", &RVECampaign::campaignId}, {"appId", &RVECampaign::appId},
    {"tappId", &RVECampaign::targetAppId},    {"customType", &RVECampaign::customType},
    {"customId", &RVECampaign::customId},     {"placeId", &RVECampaign::placeId},
};

constexpr std::pair<const char*, std::string RVECampaign::*> campaignTexts[] = {
    {"camName", &RVECampaign::campaignName},
    {"camDesc", &RVECampaign::campaignDescription},
    {"campaignImg", &RVECampaign::campaignImage},
    {"tappImg", &RVECampaign::targetAppImage},
    {"link", &RVECampaign::link},
    {"appStoreId", &RVECampaign::appStoreId},
    {"refId", &RVECampaign::refId},
    {"refCode", &RVECampaign::refCode},
};

const CachedList* findList(PackageType type) {
    const auto* list = std::ranges::find(lists, type, &CachedList::type);
    return list == std::end(lists) ? nullptr : list;
}

bool isStale(int stamp, int period) {
    return !ShopPackageDataUtils::withinValidCachePeriod(engine::Clock::nowSeconds(), stamp, period);
}

std::string campaignListKey(int placeId) {
    return Keys::campaignListPrefix + std::to_string(placeId);
}

Json::Value encodeCampaign(const RVECampaign& campaign) {
    Json::Value entry;
    for (const auto& [name, field] : campaignNumbers)
        entry[name] = campaign.*field;
    for (const auto& [name, field] : campaignTexts)
        entry[name] = campaign.*field;
    entry["amount"] = campaign.amount;
    entry["status"] = static_cast<int>(campaign.targetAppStatus);
    return entry;
}

// The reverse of `encodeCampaign`. The status is checked on the way in, so a number outside the
// known range becomes `StatusUnknown`.
RVECampaign decodeCampaign(JsonReader entry) {
    RVECampaign campaign;
    for (const auto& [name, field] : campaignNumbers)
        campaign.*field = entry[name].asInt();
    for (const auto& [name, field] : campaignTexts)
        campaign.*field = entry[name].asString();
    campaign.amount = entry["amount"].asDouble();
    campaign.targetAppStatus =
        RVECampaign::TargetAppStatus{ShopPackageDataUtils::parseRVECampaignStatus(entry["status"].asInt())};
    return campaign;
}

} // namespace

void ShopPackageDataUtils::setLastUpdateTs(PackageType type, std::int64_t time) {
    if (const CachedList* list = findList(type))
        list->stamp.set(static_cast<int>(time));
}

bool ShopPackageDataUtils::needRefreshCache(PackageType type) {
    const CachedList* list = findList(type);
    return !list || isStale(list->stamp.get(), list->period);
}

// The batch spans the writes to all stamps. `updatePromoEndTsLocal` calls this inside a batch of
// its own, so batches have to nest.
void ShopPackageDataUtils::setNeedRefreshCacheOnForPromotion() {
    const Batch batch;
    for (const CachedList& list : lists)
        list.stamp.set(0);
}

void ShopPackageDataUtils::updatePromoEndTsLocal(int endTime) {
    const Batch batch;
    const int stored = UserUtils::getPromoEndTsLocal();
    // With an end stored, a different one counts as a change, 0 included: 500 to 0 marks the lists
    // stale, 500 to 500 does not. With 0 stored, only a positive end does. The old end must be
    // read before the new one is stored below.
    if (stored != 0 ? endTime != stored : endTime > 0)
        setNeedRefreshCacheOnForPromotion();
    UserUtils::setPromoEndTsLocal(endTime);
}

// Both ends count: stamp 1000 and period 10800 are valid from 1000 to 11800. A stamp later than
// `now`, as after the clock was set back, is not valid.
bool ShopPackageDataUtils::withinValidCachePeriod(std::int64_t now, std::int64_t stamp, int period) {
    return now >= stamp && now <= stamp + period;
}

void ShopPackageDataUtils::invalidateCacheForRVPlaceId(int placeId) {
    const Batch batch;
    setLastUpdateTsForRVEPlaceId(placeId, 0);
    // An empty array still parses, so the next read returns no campaigns without coming back here.
    UserData::getInstance()->setString(campaignListKey(placeId), "[]");
}

void ShopPackageDataUtils::setCachedRVECampaignList(int placeId, const std::vector<RVECampaign>& campaigns) {
    Json::Value list(Json::arrayValue);
    for (const RVECampaign& campaign : campaigns)
        list.append(encodeCampaign(campaign));
    // Opened only after the encoding, so that it covers just the two writes: the list and the
    // stamp that vouches for it.
    const Batch batch;
    UserData::getInstance()->setString(campaignListKey(placeId), Json::FastWriter().write(list));
    setLastUpdateTsForRVEPlaceId(placeId, engine::Clock::nowSeconds());
}

// Returns the list whatever its age; `needRefreshCacheForRVEPlaceId` judges that. Text that is not
// a JSON array is replaced by an empty list with a stale stamp, so this read can write.
std::vector<RVECampaign> ShopPackageDataUtils::getCachedRVECampaignList(int placeId) {
    const auto list = JsonReader::parse(UserData::getInstance()->getString(campaignListKey(placeId)));
    if (!list || !list->isArray()) {
        invalidateCacheForRVPlaceId(placeId);
        return {};
    }
    std::vector<RVECampaign> campaigns;
    for (const Json::Value& entry : *list)
        campaigns.push_back(decodeCampaign(entry));
    return campaigns;
}

bool ShopPackageDataUtils::needRefreshCacheForRVEPlaceId(int placeId) {
    return isStale(UserData::getInstance()->getInteger(getLastUpdateTsKeyForRVPlaceId(placeId)), threeHours);
}

void ShopPackageDataUtils::setLastUpdateTsForRVEPlaceId(int placeId, std::int64_t time) {
    UserData::getInstance()->setInteger(getLastUpdateTsKeyForRVPlaceId(placeId), static_cast<int>(time));
}

// Place 7 gives "shop_package_data_util__rvengine__last_update_ts__7".
std::string ShopPackageDataUtils::getLastUpdateTsKeyForRVPlaceId(int placeId) {
    return Keys::campaignTsPrefix + std::to_string(placeId);
}

// Lets through the numbers from `StatusMissing` to `StatusI`, both included.
int ShopPackageDataUtils::parseRVECampaignStatus(int status) {
    return status >= RVECampaign::StatusMissing && status <= RVECampaign::StatusI ? status : RVECampaign::StatusUnknown;
}
