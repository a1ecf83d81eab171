#pragma once

#include "Services/Replies/WinPatterns.h"

#include <span>
#include <string_view>
#include <vector>

/// One cell as the bingo check sees it.
struct cardCellType final {
    int position = 0;
    int number = 0;
    bool validlyDaubed = false;
    bool free = false;
    bool holdsInstantBingo = false;
    bool preValidated = false;
    int instantBingoHit = 0; ///< Set by the check.
};

/// The table of winning patterns, and the count of the bingos on a card. GL thread only.
class GameLogic3 final {
public:
    [[nodiscard]] static GameLogic3* sharedGameLogic();

    /// Reads the downloaded patterns, which add to the built-in ones and replace those of the same id.
    void initWinPattern();
    /// Appends the document's patterns, skipping entries that are not of the right form.
    static void parseWinPattern(std::string_view text, std::vector<WinPatterns>& list);
    /// Empty for an unknown id.
    [[nodiscard]] std::vector<int> getPatternById(int id) const;

    /// Whether the cell counts as covered. Marks the hit of a covered instant bingo.
    static bool isValidCell(std::span<const int> drawnNumbers, cardCellType& cell);
    /// One for each of the patterns that is complete, and one for each instant bingo that was hit.
    [[nodiscard]] int checkWinPatterns(std::vector<cardCellType> cells, std::span<const int> drawnNumbers,
                                       const std::vector<int>& patternIds) const;

private:
    GameLogic3();

    std::vector<WinPatterns> _winPatterns;
    std::vector<WinPatterns> _addedWinPatterns;
};
