#pragma once

#include <string>

/// Questions about the downloaded promotion media.
class PromoUtils final {
public:
    PromoUtils() = delete;

    [[nodiscard]] static std::string mediaFolder();
    /// Whether the media are installed; when they are not, the next reply fetches them again.
    static bool verifyPromoItem();
    /// The code, in lower case, of the currency for which the offers have a price picture.
    [[nodiscard]] static std::string userCurrency();
};
