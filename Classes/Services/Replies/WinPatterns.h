#pragma once

#include "Services/Server/JsonReader.h"

#include <vector>

/// A set of cell positions that wins.
struct WinPatterns final {
    int id = 0;
    std::vector<int> pattern;
};

/// The entries of a pattern document, in its order; an entry whose id or positions are not integers is skipped.
[[nodiscard]] std::vector<WinPatterns> readWinPatterns(const JsonReader& document);
