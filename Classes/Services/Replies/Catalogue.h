#pragma once

#include "Services/Server/ApiResponse.h"

/// The catalogue's lists in a reply, each missing when the reply has none. They stay as the server wrote them, since
/// `UpdateUtils` reads them strictly as it stores them, and they live as long as the reply.
struct CatalogueLists final {
    JsonReader levels;
    JsonReader rooms;
    JsonReader collections;
    JsonReader trophies;
    JsonReader achievements;
    JsonReader shopItems;
    JsonReader items;
};

[[nodiscard]] CatalogueLists readCatalogueLists(const ApiResponse& reply);
