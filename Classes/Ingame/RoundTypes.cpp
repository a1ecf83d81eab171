#include "Ingame/RoundTypes.h"

#include "Services/Server/JsonReader.h"

#include <utility>

CellType cellTypeOf(PowerItemId item) {
    static constexpr std::pair<PowerItemId, CellType> types[] = {
        {PowerItemId::FreeDaub, CellType::Free},
        {PowerItemId::FiveFreeDaubs, CellType::Free},
        {PowerItemId::InstantBingo, CellType::InstantBingo},
        {PowerItemId::Coin, CellType::Coin},
        {PowerItemId::Chip, CellType::Chip},
        {PowerItemId::Gem, CellType::Gem},
        {PowerItemId::Chest, CellType::Chest},
        {PowerItemId::RareTreasure, CellType::RareTreasure},
        {PowerItemId::CommonTreasure, CellType::CommonTreasure},
        {PowerItemId::Key, CellType::Key},
    };
    for (const auto& [carried, type] : types) {
        if (carried == item)
            return type;
    }
    return CellType::None;
}

void SubRoomStatus::update(const JsonReader& block) {
    if (!block.isObject())
        return;
    chanceLeft = block["chance_left"].asInt();
    currentGameId = block["current_game_id"].asString();
    nextGameId = block["next_game_id"].asString();
    currentGameStart = block["current_game_ts"].asInt();
    nextGameStart = block["next_game_ts"].asInt();
    currentGameCardCount = block["current_game_card_cnt"].asInt();
    nextGameCardCount = block["next_game_card_cnt"].asInt();
}
