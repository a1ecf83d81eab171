#include "Services/Replies/Catalogue.h"

CatalogueLists readCatalogueLists(const ApiResponse& reply) {
    return {
        .levels = reply.info("lvl_list"),
        .rooms = reply.info("room_list"),
        .collections = reply.info("collection_list"),
        .trophies = reply.info("trophy_list"),
        .achievements = reply.info("achievement_list"),
        .shopItems = reply.info("shop_item_list"),
        .items = reply.info("item_list"),
    };
}
