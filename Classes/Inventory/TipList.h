#pragma once

#include "Services/Replies/Tips.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The news tips, and whose turn it is.
class TipList final {
public:
    /// Replaces the tips; a text that is not a tips document leaves none.
    void parse(const std::string& text);
    /// Puts the next tip into a panel with icons tagged 0 and 1, a label tagged 2 and perhaps a button tagged 3, whose
    /// user data becomes the tip's index.
    void showNext(engine::Node* panel);
    /// Null for an index out of range.
    [[nodiscard]] const TipsObject* at(int index) const;

private:
    std::vector<TipsObject> _tips;
    std::size_t _next = 0;
};
