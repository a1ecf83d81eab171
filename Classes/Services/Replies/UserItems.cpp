#include "Services/Replies/UserItems.h"

UserItems readUserItems(const ApiResponse& reply) {
    const JsonReader list = reply.info("user_item_list");
    UserItems owned;
    owned.listed = list.isArray();
    for (const JsonReader& entry : list.elements())
        owned.items.push_back({ItemType{entry["type"].asInt()}, entry["iid"].asInt(), entry["qty"].asInt()});
    return owned;
}
