#pragma once

#include "Popup/Shop/PackagePopupLayer.h"

/// What sets one currency's page of the shop apart from the others.
struct CurrencyPage final {
    /// When a tap on a store product shows the loading indicator. The store's first report shows it in any case.
    enum class Loading { AtTap, AfterStart, Never };

    /// The type must be a currency.
    [[nodiscard]] static const CurrencyPage& of(ItemType type);

    /// "5 Keys", for an in-game item.
    [[nodiscard]] std::string amountText(const Item& item) const;

    ItemType type;
    const char* name;   ///< As in the names of its class and its scene file, and in the request to friends.
    const char* plural; ///< In the analytics labels of store products.
    const char* balanceLabel;
    const char* defaultImage;
    const char* storePictureFolder = "";
    PackagePopupLayer::SlideArea slideArea = {};
    const char* defaultUnit;
    const char* singularUnit = nullptr; ///< With `pluralUnit`, a unit that is made to agree with the amount.
    const char* pluralUnit = nullptr;
    ItemType checkedCurrency; ///< A shortage of any other is left to the server.
    const char* openLabel;
    const char* buyAction;
    const char* storeBuyAction = buyAction;
    const char* askAction;
    const char* shortageText = "";
    float shortageShift = 0; ///< How far the description moves left to make room for that text.
    Loading loading;
    int campaignPlaceId = 0; ///< 0 for a page that follows no campaign links.
    bool logs = false;
};
