/*
 * Counts the bingos on a card by comparing its covered cells with a table of winning patterns. The
 * built-in table is parsed once, when the single instance is made, and initWinPattern fills a
 * second list that lookups search first. checkWinPatterns has isValidCell judge the cells one by
 * one, gathers the positions that pass, then tests each requested pattern against them.
 */
#include "Ingame/GameLogic3.h"

#include "Ingame/RoundTypes.h"
#include "Services/Server/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// Columns, rows, diagonals and corners, crosses, pluses, the full card, squares, vees, zigzags.
constexpr std::string_view builtInPatterns = R"({"win_pattern": [
    {"id":1,"pattern":[1,2,3,4,5]}, {"id":2,"pattern":[6,7,8,9,10]}, {"id":3,"pattern":[11,12,13,14,15]},
    {"id":4,"pattern":[16,17,18,19,20]}, {"id":5,"pattern":[21,22,23,24,25]},

    {"id":6,"pattern":[1,6,11,16,21]}, {"id":7,"pattern":[2,7,12,17,22]}, {"id":8,"pattern":[3,8,13,18,23]},
    {"id":9,"pattern":[4,9,14,19,24]}, {"id":10,"pattern":[5,10,15,20,25]},

    {"id":11,"pattern":[1,7,13,19,25]}, {"id":12,"pattern":[21,17,13,9,5]}, {"id":13,"pattern":[1,21,5,25]},

    {"id":14,"pattern":[1,11,7,3,13]}, {"id":15,"pattern":[6,16,12,8,18]}, {"id":16,"pattern":[11,21,17,13,23]},
    {"id":17,"pattern":[2,12,8,4,14]}, {"id":18,"pattern":[7,17,13,9,19]}, {"id":19,"pattern":[12,22,18,14,24]},
    {"id":20,"pattern":[3,13,9,5,15]}, {"id":21,"pattern":[8,18,14,10,20]}, {"id":22,"pattern":[13,23,19,15,25]},

    {"id":23,"pattern":[6,2,7,12,8]}, {"id":24,"pattern":[11,7,12,17,13]}, {"id":25,"pattern":[16,12,17,22,18]},
    {"id":26,"pattern":[7,3,8,13,9]}, {"id":27,"pattern":[12,8,13,18,14]}, {"id":28,"pattern":[17,13,18,23,19]},
    {"id":29,"pattern":[8,4,9,14,10]}, {"id":30,"pattern":[13,9,14,19,15]}, {"id":31,"pattern":[18,14,19,24,20]},

    {"id":32,"pattern":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25]},

    {"id":33,"pattern":[1,6,2,7]}, {"id":34,"pattern":[6,11,7,12]}, {"id":35,"pattern":[11,16,12,17]},
    {"id":36,"pattern":[16,21,17,22]}, {"id":37,"pattern":[2,7,3,8]}, {"id":38,"pattern":[7,12,8,13]},
    {"id":39,"pattern":[12,17,13,18]}, {"id":40,"pattern":[17,22,18,23]}, {"id":41,"pattern":[3,8,4,9]},
    {"id":42,"pattern":[8,13,9,14]}, {"id":43,"pattern":[13,18,14,19]}, {"id":44,"pattern":[18,23,19,24]},
    {"id":45,"pattern":[4,9,5,10]}, {"id":46,"pattern":[9,14,10,15]}, {"id":47,"pattern":[14,19,15,20]},
    {"id":48,"pattern":[19,24,20,25]},

    {"id":49,"pattern":[1,2,8,12,11]}, {"id":50,"pattern":[6,7,13,17,16]}, {"id":51,"pattern":[11,12,18,22,21]},
    {"id":52,"pattern":[2,3,9,13,12]}, {"id":53,"pattern":[7,8,14,18,17]}, {"id":54,"pattern":[12,13,19,23,22]},
    {"id":55,"pattern":[3,4,10,14,13]}, {"id":56,"pattern":[8,9,15,19,18]}, {"id":57,"pattern":[13,14,20,24,23]},

    {"id":58,"pattern":[6,16,2,12,22]}, {"id":59,"pattern":[7,17,3,13,23]}, {"id":60,"pattern":[8,18,4,14,24]},
    {"id":61,"pattern":[9,19,5,15,25]}
]})";

} // namespace

GameLogic3::GameLogic3() {
    parseWinPattern(builtInPatterns, _winPatterns);
}

GameLogic3* GameLogic3::sharedGameLogic() {
    static GameLogic3 instance;
    return &instance;
}

void GameLogic3::initWinPattern() {
    // Clearing first lets a second call replace the downloaded patterns instead of piling them up.
    // If the file cannot be read, the list stays empty and only the built-in patterns apply.
    _addedWinPatterns.clear();
    const std::string path = engine::FileUtils::writableFolder() + "pattern/win_patterns.txt";
    if (const auto text = engine::FileUtils::readQuietly(path)) {
        parseWinPattern(*text, _addedWinPatterns);
        engine::log("GameLogic3::initWinPattern _addedWinPatterns size :%d", _addedWinPatterns.size());
    }
}

void GameLogic3::parseWinPattern(std::string_view text, std::vector<WinPatterns>& list) {
    // Text that does not parse becomes a null document rather than an error.
    const Json::Value document = JsonReader::parse(text).value_or(Json::nullValue);
    std::ranges::move(readWinPatterns(document), std::back_inserter(list));
}

std::vector<int> GameLogic3::getPatternById(int id) const {
    // The order of the lists makes the override work: a downloaded pattern with id 13 hides the
    // built-in corners. Within one list the first entry of an id wins.
    for (const auto* list : {&_addedWinPatterns, &_winPatterns}) {
        if (const auto found = std::ranges::find(*list, id, &WinPatterns::id); found != list->end())
            return found->pattern;
    }
    return {};
}

bool GameLogic3::isValidCell(std::span<const int> drawnNumbers, cardCellType& cell) {
    if (cell.position < 1 || cell.position > bingo::cellsPerCard)
        return false;
    // A free cell returns before the instant bingo is looked at, so it gets no hit here.
    if (cell.free)
        return true;
    // A prevalidated cell needs neither daub nor draw. Any other needs both, so a daubed number
    // that has not been drawn stays uncovered.
    const bool valid = cell.preValidated || (cell.validlyDaubed && std::ranges::count(drawnNumbers, cell.number) > 0);
    if (valid && cell.holdsInstantBingo)
        cell.instantBingoHit = 1;
    return valid;
}

// The cells come by value, so the hits marked by isValidCell stay in this copy. Example: with 1,
// 6, 11, 16 and 21 covered and ids 6 and 13, only 6 is complete, as 13 also needs 5 and 25; an
// instant bingo hit on one of those cells makes the result 2.
int GameLogic3::checkWinPatterns(std::vector<cardCellType> cells, std::span<const int> drawnNumbers,
                                 const std::vector<int>& patternIds) const {
    int bingos = 0;
    std::set<int> covered;
    for (cardCellType& cell : cells) {
        if (isValidCell(drawnNumbers, cell))
            covered.insert(cell.position);
        bingos += std::max(cell.instantBingoHit, 0);
    }
    for (const int id : patternIds) {
        const std::vector<int> pattern = getPatternById(id);
        // all_of is true for an empty range, so without the first test an unknown id would count
        // as a bingo.
        if (!pattern.empty() && std::ranges::all_of(pattern, [&](int position) { return covered.contains(position); }))
            ++bingos;
    }
    return bingos;
}
