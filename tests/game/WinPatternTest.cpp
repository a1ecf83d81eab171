/*
 * Checks the bingo patterns: the built-in set, the counting of wins, and the file that can change
 * the set. All tests use one shared GameLogic3, so patterns loaded by one are seen by those after
 * it. Positions run from 1 to 25 down each column, then on to the next column.
 */
#include "Ingame/GameLogic3.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const GameLogic3& logic() {
    return *GameLogic3::sharedGameLogic();
}

/// Every place of the drawn shape on a card, moving right first and then down.
std::vector<std::vector<int>> placements(const std::vector<std::string>& shape) {
    // Rows must be equally long and there must be at least one, since the first gives the width.
    const int height = static_cast<int>(shape.size());
    const int width = static_cast<int>(shape.front().size());
    std::vector<std::vector<int>> all;
    // This order decides the pattern ids: moving the shape to the right comes before moving it
    // down.
    for (int top = 0; top + height <= 5; ++top) {
        for (int left = 0; left + width <= 5; ++left) {
            std::vector<int>& positions = all.emplace_back();
            for (int index = 0; index < width * height; ++index) {
                // A square of two by two in the top left corner gives 1, 6, 2 and 7: a step right
                // adds 5, a step down adds 1.
                if (shape[index / width][index % width] == '#')
                    positions.push_back(5 * (left + index % width) + top + index / width + 1);
            }
        }
    }
    return all;
}

/// Each cell bears its position as its number.
std::vector<cardCellType> cardWithDaubs(const std::set<int>& daubed) {
    std::vector<cardCellType> cells;
    // Position 13 is the free cell, the third of the third column.
    for (int position = 1; position <= 25; ++position)
        cells.push_back({position, position, daubed.contains(position), position == 13});
    return cells;
}

TEST(WinPatterns, TheBuiltInOnesAreTheirFamiliesInOrder) {
    // A shape's size sets how many ids it takes: a column has 5 places, a 3 by 3 shape 9, a 2 by 2
    // square 16, and a full card 1. Together they make 61, so inserting a family shifts the ids
    // after it.
    const std::vector<std::vector<std::string>> families = {
        {"#", "#", "#", "#", "#"},
        {"#####"},
        {"#....", ".#...", "..#..", "...#.", "....#"},
        {"....#", "...#.", "..#..", ".#...", "#...."},
        {"#...#", ".....", ".....", ".....", "#...#"},
        {"#.#", ".#.", "#.#"},
        {".#.", "###", ".#."},
        {"#####", "#####", "#####", "#####", "#####"},
        {"##", "##"},
        {"#.#", "#.#", ".#."},
        {".#.#.", "#.#.#"},
    };
    int id = 0;
    for (const auto& family : families) {
        for (const auto& positions : placements(family))
            EXPECT_THAT(logic().getPatternById(++id), UnorderedElementsAreArray(positions)) << id;
    }
    EXPECT_EQ(id, 61);
    EXPECT_THAT(logic().getPatternById(62), IsEmpty());
}

TEST(WinPatterns, CountsEachCompletePatternAndEachInstantBingo) {
    std::vector<int> drawn(24);
    std::iota(drawn.begin(), drawn.end(), 1);
    struct Case {
        std::set<int> daubed;
        std::vector<int> patterns;
        std::vector<int> instantBingos;
        int bingos;
    };
    // Pattern 8 is the middle row, 3, 8, 13, 18 and 23, completed by the free cell. Listed twice
    // it counts twice, while the unknown 999 counts for nothing. In the last case only 1 and 7
    // count: 9 is not daubed, and the free cell 13 earns no instant bingo.
    for (const Case& each : std::vector<Case>{
             {{3, 8, 18, 23}, {3, 8}, {}, 1},
             {{3, 8, 18, 23, 11, 12, 14, 15}, {3, 8}, {}, 2},
             {{3, 8, 18, 23}, {8, 8, 999}, {}, 2},
             {{21, 22, 23, 24, 25}, {5}, {25}, 0}, // 25 was never drawn.
             {{1, 7}, {}, {1, 7, 9, 13}, 2},
         }) {
        std::vector<cardCellType> cells = cardWithDaubs(each.daubed);
        for (const int position : each.instantBingos)
            cells[position - 1].holdsInstantBingo = true;
        EXPECT_EQ(logic().checkWinPatterns(cells, drawn, each.patterns), each.bingos);
    }
}

TEST(WinPatterns, TheDownloadedFileAddsAndReplacesAndItsBadEntriesAreSkipped) {
    const test::TempFolder folder;
    engine::FileUtils::setWritableFolder(folder.path());
    // The file must be written before initWinPattern, which rebuilds the shared patterns from it.
    const auto load = [](const char* text) {
        engine::FileUtils::writeAtomically(engine::FileUtils::writableFolder() + "pattern/win_patterns.txt", text);
        GameLogic3::sharedGameLogic()->initWinPattern();
    };

    // The bad entries are a bare number, an id given as text, a cell that is not a number and a
    // missing pattern. Each is skipped alone, so the entries after them still load, and patterns 1
    // to 3 keep their five cells.
    load(R"({"win_pattern": [7, {"id": "1", "pattern": [1]}, {"id": 2, "pattern": [1, "x"]}, {"id": 3},
                             {"id": 13, "pattern": [1, 5]}, {"id": 62, "pattern": [3, 11]}]})");
    EXPECT_THAT(logic().getPatternById(13), ElementsAre(1, 5));
    EXPECT_THAT(logic().getPatternById(62), ElementsAre(3, 11));
    for (const int id : {1, 2, 3})
        EXPECT_EQ(logic().getPatternById(id).size(), 5U);

    // An unreadable file brings back the built-in set: pattern 13 has its four corners again
    // instead of the two cells loaded before.
    load("[not JSON");
    EXPECT_EQ(logic().getPatternById(13).size(), 4U);
}

} // namespace
