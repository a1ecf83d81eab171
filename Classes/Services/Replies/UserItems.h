#pragma once

#include "Services/Model/ItemType.h"
#include "Services/Server/ApiResponse.h"

#include <vector>

/// What the player holds of one item.
struct UserItem final {
    ItemType type = ItemType::None;
    int iid = 0;
    int qty = 0;
};

/// The "user_item_list" block.
struct UserItems final {
    bool listed = false; ///< The reply holds the list, perhaps empty.
    std::vector<UserItem> items;
};

[[nodiscard]] UserItems readUserItems(const ApiResponse& reply);
