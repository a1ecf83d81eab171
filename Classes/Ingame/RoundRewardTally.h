#pragma once

#include "Services/Model/Room.h"

#include <span>
#include <string>
#include <vector>

class InGameCardData;

/// What a card's cells are worth at the moment when it is counted.
struct PayoutRates final {
    /// `winners` have won before the player; each boost doubles.
    [[nodiscard]] static PayoutRates of(const Room& room, CardMode mode, int winners, bool doublePayout,
                                        bool rewardMultiplier);

    int expPerDaub = 0;
    int coinsPerCell = 0;
    int chipsPerCall = 0;
    int boost = 1;
};

/// The running totals of a round, which go to the server with the claim. Each card is counted once.
struct RoundRewardTally final {
    /// A card that never called.
    void addDaubs(const InGameCardData& card, const PayoutRates& rates);
    /// A call with that many bingos; a false one has none.
    void addCall(const InGameCardData& card, int bingoCount, const PayoutRates& rates);
    /// The server has taken the card's call and accepts that many bingos. The reply takes back only what its own
    /// call counted, and nothing for a card whose call is not pending.
    void confirmCall(int cardId, int acceptedBingos);

    /// The claim's parameter "r".
    [[nodiscard]] std::string toClaim() const;
    /// The claim's parameter "pending_cid". The server may have heard a call whose reply was lost, so it is told
    /// which cards the pending counts belong to and takes only those that it never heard.
    [[nodiscard]] std::string unconfirmedCards() const;

    int exp = 0;
    int coins = 0;
    int chips = 0;
    int gems = 0;
    int chests = 0;
    int treasurePieces = 0;
    int pendingBingos = 0; ///< Not yet confirmed by the server.
    int pendingFalseCalls = 0;
    int bingos = 0;
    int validCalls = 0;
    int validDaubs = 0;
    int keys = 0;
    /// The calls counted and not yet confirmed, with the bingos that each counted.
    struct UnconfirmedCall {
        int cardId;
        int bingos;
    };
    std::vector<UnconfirmedCall> unconfirmedCalls;
};

/// The bingos that the card holds.
[[nodiscard]] int countBingos(const InGameCardData& card, std::span<const int> drawnNumbers,
                              const std::vector<int>& patternIds);
