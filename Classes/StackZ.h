#pragma once

/// Where a layer that stacks stands among the children of the node that it covers; the higher covers the lower. Each
/// keeps the value that its place has always had, so that what covers what stays as the player knows it.
enum StackZ : int {
    ShopPageZ = -1,    ///< A shop's page, under the shop's frame and tabs.
    ProfileChildZ = 1, ///< A popup of the profile over the profile.
    ArrivalChainZ = 2, ///< The lobby's greeting popups, one after another.
    UpdateOfferZ = 3,  ///< The offer of a newer version over the loading screen.
    MessageZ = 4,      ///< A message or alert over the screen or popup that it speaks for.
    NoticeZ = 5,       ///< The game screen's passing notices.
    OfferZ = 10,       ///< A shop, or the game screen's offer of more balls.
    WarningZ = 21,     ///< The game screen's warnings, and the retry of a purchase of balls.
    MenuZ = 23,        ///< What the game screen's menu opens.
    PayoutZ = 30,
    OverPopupZ = 99,       ///< A popup over the popup that opened it, above all of that one's content.
    OverCollectionZ = 100, ///< A popup over the treasure collections.
    LoadingMaskZ = 199,
    LoadingIndicatorZ = 200,
    TutorialZ = 1000,
};
