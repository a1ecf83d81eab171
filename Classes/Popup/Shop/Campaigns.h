#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

class RVEngineWrap;
struct RVECampaign;

/// What the cross-promotion screens share.
namespace campaigns {

// The advertised app's picture, scaled to fit the box; null when it cannot be had.
[[nodiscard]] engine::Sprite* servedPicture(const RVECampaign& campaign, engine::Size box);
[[nodiscard]] engine::Sprite* downloadedPicture(const RVECampaign& campaign, engine::Size box);

/// Tells the engine of the click, and opens the app's page in the store.
void openInStore(RVEngineWrap& crossPromotion, const RVECampaign& campaign);

} // namespace campaigns
