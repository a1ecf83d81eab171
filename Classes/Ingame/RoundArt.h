#pragma once

#include "Ingame/RoundTypes.h"
#include "engine/actions/Action.h"

/// The pictures and animations of the game screen. An item that has none gives the null action.
namespace roundArt {

/// Loads the large sheets one by one while that screen shows, so that the round opens without a pause.
void preloadSheets(engine::Node& idleScreen);

/// An item lands on a cell.
[[nodiscard]] engine::Action getPowerGiveAnimation(PowerItemId item);
/// An item is collected from a cell.
[[nodiscard]] engine::Action getPowerGetAnimation(PowerItemId item);
/// An item waits on the power button; endless. `PowerItemId::None` stands for an empty stock.
[[nodiscard]] engine::Action getPowerItemAnimation(PowerItemId item);
/// Null for an item that the power button cannot show.
[[nodiscard]] const char* getPowerItemSpriteFrame(PowerItemId item);
/// What lies behind a cell's number; null for nothing.
[[nodiscard]] const char* cellItemImage(PowerItemId item);

[[nodiscard]] engine::Action daubCharge();
[[nodiscard]] engine::Action bingoBanner();
[[nodiscard]] engine::Action autoDaubBanner();
[[nodiscard]] engine::Action doublePayoutBadge();

[[nodiscard]] std::string powerBarImage(int frame);
/// Through the bar's pictures, upwards or downwards.
[[nodiscard]] engine::Action powerBarSweep(int from, int to, float seconds);
/// These two are endless.
[[nodiscard]] engine::Action powerBarFull();
[[nodiscard]] engine::Action powerBarWaiting();
[[nodiscard]] engine::Action powerThunder();
[[nodiscard]] engine::Action powerBarLight();

} // namespace roundArt
