/*
 * Turns power items and game events into sprite names and frame animations. One table holds each
 * item's names and frame counts; `artOf` finds the row, and the getters build their result from
 * it, with null or the null action where the row has nothing. Events without an item use fixed
 * names. `preloadSheets` stands apart and spreads the loading of the sheets over time.
 */
#include "Ingame/RoundArt.h"

#include "CCExtensions/AnimateHelper.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using MobileGame::AnimateHelper;

namespace roundArt {
namespace {

// A null name or a count of 0 means that the item has no such picture. A count above 0 needs an
// `effect`, because the name is then formatted without a check.
struct ItemArt {
    PowerItemId item;
    const char* icon;
    const char* inCell;
    const char* ready;  ///< Its name in the power button's frames.
    const char* effect; ///< Its name in the cell's frames.
    int giveFrames;
    int getFrames;
};

// Rows are found by item, so their order is free. The names in the art often differ from the
// item's: a gem uses "token" pictures, a chest "box" and "dice".
constexpr ItemArt items[] = {
    {PowerItemId::None, "ingame_ani_power_full_nostock_5.png", nullptr, "nostock", nullptr, 0, 0},
    {PowerItemId::Key, "ticket.png", "card_pattern_key_semi.png", nullptr, "ticket", 5, 5},
    {PowerItemId::FreeDaub, "dauber4.png", nullptr, "freeball", "center_ball", 10, 0},
    {PowerItemId::FiveFreeDaubs, "dauber4.png", nullptr, "freeball5", "center_ball", 10, 0},
    {PowerItemId::InstantBingo, "bingo5.png", "card_pattern_bingo_semi.png", "bingo", "bingo", 7, 0},
    {PowerItemId::Coin, "coin.png", "card_pattern_coin_semi.png", "coin", "coin", 10, 8},
    {PowerItemId::Chip, "chip.png", "card_pattern_chip_semi.png", "chip", "chip", 10, 9},
    {PowerItemId::Gem, "token.png", "card_pattern_token_semi.png", "gem", "gem", 10, 9},
    {PowerItemId::Chest, "box.png", "card_pattern_dice_semi.png", "dice", "dice", 7, 4},
    {PowerItemId::DoublePayout, "x2.png", nullptr, "2x", nullptr, 0, 0},
};

// An item without a row, such as the treasures, gets an empty one, so the getters need no check of
// their own.
ItemArt artOf(PowerItemId item) {
    const auto* found = std::ranges::find(items, item, &ItemArt::item);
    return found != std::end(items) ? *found : ItemArt{item, nullptr, nullptr, nullptr, nullptr, 0, 0};
}

Action frames(const std::string& name, int count) {
    return AnimateHelper::createAnimateWithMultiFile(name + "_%d.png", count);
}

// A coin that is given has 10 frames and yields the pattern "ingame_ani_effect_coin_give_%d.png".
// The count is tested first, so a null `effect` is not formatted.
Action cellEffect(const ItemArt& art, const char* kind, int count) {
    return count > 0 ? frames(fmt::format("ingame_ani_effect_{}_{}", art.effect, kind), count) : Action();
}

} // namespace

void preloadSheets(Node& idleScreen) {
    // Each with one of its frames, which leads to its texture.
    static constexpr std::pair<const char*, const char*> sheets[] = {
        {"Ingame_TreasureHunt.plist", "b.png"},         {"ingame_ani_1.plist", "ingame_ani_bingo_1.png"},
        {"ingame_ani_2.plist", "ingame_ani_exp_1.png"}, {"ingame_ani_3.plist", "ingame_ani_thunder_1.png"},
        {"ingame_ani_4.plist", "powerbar_1.png"},       {"ingame_ani_6.plist", "ingame_ani_autodaub_1.png"},
        {"package.plist", "default_power.png"},
    };
    for (float delay = 0; const auto& sheet : sheets) {
        // The delay grows before each use: the first sheet loads after 0.3 seconds and the seventh
        // after about 2.1. The pair is captured by copy, since the loop is over by then.
        idleScreen.runAfter(delay += 0.3F, [sheet] {
            SpriteFrameCache::shared().addSheet(sheet.first);
            // A sheet whose sample frame is not found stays added; only the early preparing of its
            // texture is left out.
            if (const SpriteFrame* frame = SpriteFrameCache::shared().getFrame(sheet.second))
                frame->getTexture()->prepare();
        });
    }
}

Action getPowerGiveAnimation(PowerItemId item) {
    const ItemArt art = artOf(item);
    return cellEffect(art, "give", art.giveFrames);
}

Action getPowerGetAnimation(PowerItemId item) {
    // Treasures have no row in the table and share one opening of 6 frames.
    if (item == PowerItemId::RareTreasure || item == PowerItemId::CommonTreasure)
        return frames("opencell", 6);
    const ItemArt art = artOf(item);
    return cellEffect(art, "get", art.getFrames);
}

Action getPowerItemAnimation(PowerItemId item) {
    const char* name = artOf(item).ready;
    // `None` has a row of its own, so an empty stock is animated too; a key has no `ready` name
    // and gives the null action.
    return name ? actions::repeatForever(frames(fmt::format("ingame_ani_power_full_{}", name), 5)) : Action();
}

const char* getPowerItemSpriteFrame(PowerItemId item) {
    return artOf(item).icon;
}

const char* cellItemImage(PowerItemId item) {
    return artOf(item).inCell;
}

Action daubCharge() {
    return frames("ingame_ani_exp", 11);
}

Action bingoBanner() {
    return frames("ingame_ani_bingo", 10);
}

Action autoDaubBanner() {
    return frames("ingame_ani_autodaub", 15);
}

Action doublePayoutBadge() {
    return frames("ingame_ani_2X", 9);
}

std::string powerBarImage(int frame) {
    return fmt::format("powerbar_{}.png", frame);
}

// Both ends are shown: from 3 to 6 makes four pictures, each for a quarter of `seconds`. With
// equal ends the one picture lasts the whole time, so the division never meets 0.
Action powerBarSweep(int from, int to, float seconds) {
    std::vector<std::string> names{powerBarImage(from)};
    for (int frame = from; frame != to;)
        names.push_back(powerBarImage(from < to ? ++frame : --frame));
    return AnimateHelper::createAnimateWithFileList(names, {.delay = seconds / static_cast<float>(names.size())});
}

Action powerBarFull() {
    return actions::repeatForever(frames("ingame_ani_power_full", 19));
}

Action powerBarWaiting() {
    return actions::repeatForever(frames("ingame_ani_power_loading", 12));
}

Action powerThunder() {
    return frames("ingame_ani_thunder", 8);
}

Action powerBarLight() {
    return frames("powerbar_light", 6);
}

} // namespace roundArt
