#pragma once

#include "Services/Model/Reward.h"
#include "Services/Server/ApiResponse.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// One row of a tournament's standings, as the server sends it.
struct TorRankEntry final {
    int rank = 0;
    std::string pname; ///< Whole; screens cut it to their room.
    int score = 0;
};

/// A page of the standings.
struct TorRankList final {
    bool listed = false; ///< The block is there with something in it.
    int endTs = 0;
    std::optional<TorRankEntry> self; ///< The player's own row, when the block has one.
    std::vector<TorRankEntry> list;
};

/// What the ranks from one to another win.
struct TorReward final {
    int startRank = 0;
    int endRank = 0;
    std::array<Reward, 2> rewards; ///< A type of 0 or less is none.
};

/// The "tor_rank_list" and "tor_rank_reward" blocks, whichever were asked for.
struct TournamentStandings final {
    TorRankList rankList;
    std::vector<TorReward> rewards;
};

[[nodiscard]] TournamentStandings readTournamentStandings(const ApiResponse& reply);
