#include "Services/Replies/WinPatterns.h"

#include <algorithm>

std::vector<WinPatterns> readWinPatterns(const JsonReader& document) {
    std::vector<WinPatterns> patterns;
    for (const JsonReader& entry : document["win_pattern"].elements()) {
        const std::vector<JsonReader> positions = entry["pattern"].elements();
        if (!entry["id"].isInt() || !entry["pattern"].isArray() || !std::ranges::all_of(positions, &JsonReader::isInt))
            continue;
        WinPatterns& added = patterns.emplace_back();
        added.id = entry["id"].asInt();
        for (const JsonReader& position : positions)
            added.pattern.push_back(position.asInt());
    }
    return patterns;
}
