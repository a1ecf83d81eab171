#pragma once

#include "server/rules/Context.h"

namespace server {

struct Tournament final {
    int id = 0;
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
};

struct Standing final {
    int rank = 0;
    int player = 0;
    std::string name;
    int score = 0;
};

/// Opens the next one when the last has ended.
[[nodiscard]] Tournament runningTournament(Context& context);
void endTournament(Context& context);

/// True when the player was not in the running tournament yet.
bool joinTournament(Context& context, const Player& player);
[[nodiscard]] int tournamentScore(Context& context, const Player& player);
void setTournamentScore(Context& context, const Player& player, int score);

/// The house and every player who has scored, best first.
[[nodiscard]] std::vector<Standing> standingsOf(Context& context, const Tournament& tournament);
/// A player who has not scored comes after all who have.
[[nodiscard]] Standing standingOf(const std::vector<Standing>& standings, const Player& player);

struct TournamentResult final {
    Tournament tournament;
    Bundle reward;
};

/// The oldest finished tournament whose prize the player has yet to claim.
[[nodiscard]] std::optional<TournamentResult> unclaimedResult(Context& context, const Player& player);
[[nodiscard]] std::optional<Tournament> lastFinishedTournament(Context& context);

} // namespace server
