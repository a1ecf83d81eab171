/*
 * Answers from the device's state: whether the promotion media folder exists, and which price
 * pictures suit the store currency.
 */
#include "Popup/Shop/PromoUtils.h"

#include "Services/Bridges/AndroidUtils.h"
#include "Services/Downloads/AdResourceDownloader.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <map>

std::string PromoUtils::mediaFolder() {
    return engine::FileUtils::writableFolder() + "ads_media";
}

bool PromoUtils::verifyPromoItem() {
    // With the error code, a failed check reads as a missing folder instead of throwing.
    if (std::error_code ignored; std::filesystem::is_directory(mediaFolder(), ignored))
        return true;
    AdResourceDownloader::sharedDownloader()->resetMediaVersion();
    return false;
}

std::string PromoUtils::userCurrency() {
    static const std::map<std::string, std::string> pictured{
        {"HKD", "hkd"}, {"EUR", "eur"}, {"AUD", "aud"}, {"CAD", "cad"}, {"DKK", "dkk"}};
    const auto found = pictured.find(AndroidUtils::getSingleton()->getCurrency());
    // Codes match exactly, in upper case; one without an entry, such as GBP, falls back to usd.
    return found == pictured.end() ? "usd" : found->second;
}
