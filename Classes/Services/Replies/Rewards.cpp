#include "Services/Replies/Rewards.h"

Reward readReward(const JsonReader& entry) {
    return {ItemType{entry["type"].asInt()}, entry["iid"].asInt(), entry["amt"].asInt()};
}

std::vector<Reward> readRewards(const JsonReader& list) {
    std::vector<Reward> rewards;
    for (const JsonReader& entry : list.elements())
        rewards.push_back(readReward(entry));
    return rewards;
}
