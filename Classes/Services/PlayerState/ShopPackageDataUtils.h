#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RVECampaign;

/// Decides when the shop's lists, and the campaigns of a cross-promotion place, must be fetched again.
class ShopPackageDataUtils final {
public:
    ShopPackageDataUtils() = delete;

    enum class PackageType : int {
        InAppPurchase = 1, ///< Store products and their prices.
        CurrencyShop = 2,  ///< Items sold for coins or gems.
        Treasure = 3,
    };

    /// A time of 0 marks the list stale.
    static void setLastUpdateTs(PackageType type, std::int64_t time);
    [[nodiscard]] static bool needRefreshCache(PackageType type);
    static void setNeedRefreshCacheOnForPromotion();
    /// Any change of the promotion's end marks every list stale, since prices change with it.
    static void updatePromoEndTsLocal(int endTime);
    [[nodiscard]] static bool withinValidCachePeriod(std::int64_t now, std::int64_t stamp, int period);

    static void invalidateCacheForRVPlaceId(int placeId);
    static void setCachedRVECampaignList(int placeId, const std::vector<RVECampaign>& campaigns);
    [[nodiscard]] static std::vector<RVECampaign> getCachedRVECampaignList(int placeId);
    [[nodiscard]] static bool needRefreshCacheForRVEPlaceId(int placeId);
    static void setLastUpdateTsForRVEPlaceId(int placeId, std::int64_t time);
    [[nodiscard]] static std::string getLastUpdateTsKeyForRVPlaceId(int placeId);
    [[nodiscard]] static int parseRVECampaignStatus(int status);
};
