#pragma once

#include "Services/Server/ApiResponse.h"

#include <vector>

/// How far the player has come with one collection, from the "user_collection_list" block.
struct UserCollection final {
    bool operator==(const UserCollection&) const = default;

    int cid = 0;
    int itemTypeCnt = 0; ///< The kinds of its treasures that the player holds.
};

/// In the server's order; none when the block is not a list.
[[nodiscard]] std::vector<UserCollection> readUserCollections(const ApiResponse& reply);
