#pragma once

class RVEngineWrap;

/// This game's side of the cross-promotion engine, which the main scene and the cross-promotion screens share.
namespace crossPromo {

/// The place whose campaign the lobby advertises on arrival.
inline constexpr int crossSellPlace = 2;

/// Connects a new facade to the engine, with this game's identity.
void connect(RVEngineWrap& facade);

/// Forgets the campaign of the cross-sell place, the one that the main scene holds and the cached list alike, so
/// that a campaign the player has followed is not advertised again.
void forgetCrossSellCampaign();

} // namespace crossPromo
