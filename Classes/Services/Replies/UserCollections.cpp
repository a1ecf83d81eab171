#include "Services/Replies/UserCollections.h"

std::vector<UserCollection> readUserCollections(const ApiResponse& reply) {
    std::vector<UserCollection> collections;
    for (const JsonReader& entry : reply.info("user_collection_list").elements())
        collections.push_back({entry["cid"].asInt(), entry["item_type_cnt"].asInt()});
    return collections;
}
