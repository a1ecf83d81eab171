#pragma once

#include "Ingame/RoundTypes.h"
#include "Services/Server/CallbackRegistry.h"
#include "engine/scene/Node.h"

/// The column of those who have won in this game. They are taken in as the server lists them, and shown one by one.
class WinnersStrip final {
public:
    void setNode(engine::Node* strip) { _strip = strip; }

    /// Takes in the places above the last one taken in. Facebook pictures are loaded for the target.
    void parseWinnerList(const std::vector<PlacedWinner>& entries, const CallbackTarget& target);
    /// Reveals one more winner, if there is one.
    void winnerImageUpdate();
    void resetWinnerList();

    [[nodiscard]] int count() const { return static_cast<int>(_winners.size()); }

private:
    /// The layers of one winner's picture, from the back.
    using Picture = std::vector<engine::RefPtr<engine::Node>>;

    void addWinnerToArray(const WinnerInfo& winner, int place, const CallbackTarget& target);

    engine::RefPtr<engine::Node> _strip;
    std::vector<Picture> _pictures;
    std::vector<WinnerInfo> _winners;
    int _lastPlace = -1;
    std::size_t _revealed = 0;
};
