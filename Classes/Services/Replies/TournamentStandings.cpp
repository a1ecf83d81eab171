#include "Services/Replies/TournamentStandings.h"

#include "Services/Replies/Rewards.h"

namespace {

TorRankEntry readEntry(const JsonReader& entry) {
    return {entry["rank"].asInt(), entry["pname"].asString(), entry["score"].asInt()};
}

TorRankList readRankList(const JsonReader& block) {
    TorRankList read;
    read.listed = !block.names().empty();
    read.endTs = block["end_ts"].asInt();
    if (const JsonReader self = block["self"]; self.isObject())
        read.self = readEntry(self);
    for (const JsonReader& entry : block["list"].elements())
        read.list.push_back(readEntry(entry));
    return read;
}

std::vector<TorReward> readRewardTable(const JsonReader& table) {
    std::vector<TorReward> read;
    for (const JsonReader& entry : table.elements()) {
        read.push_back({entry["start_rank"].asInt(),
                        entry["end_rank"].asInt(),
                        {readReward(entry["list"].at(0)), readReward(entry["list"].at(1))}});
    }
    return read;
}

} // namespace

TournamentStandings readTournamentStandings(const ApiResponse& reply) {
    return {readRankList(reply.info("tor_rank_list")), readRewardTable(reply.info("tor_rank_reward"))};
}
