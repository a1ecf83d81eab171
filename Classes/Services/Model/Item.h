#pragma once

#include "Services/Model/ItemType.h"
#include "Services/Model/Prereq.h"

#include <string>
#include <vector>

/// An item of the catalogue together with its shop entry. One that was not found has the id 0.
struct Item {
    std::vector<Prereq> prereqs;
    bool unlocked = false; ///< Whether `prereqs` held when `DataUtils` handed the item out.
    int iid = 0;
    std::string name;
    std::string desc;
    ItemType itemType = ItemType::None;
    bool inChest = false;
    bool inThMode = false;
    bool shop = false; ///< Shown in the shop.
    int roomId = 0;    ///< The room of a treasure or a frame.
    int roomStatus = 0;
    bool allowGift = false;
    std::string image;
    ItemType priceType = ItemType::None;
    int oriPrice = 0; ///< Before a discount.
    int price = 0;
    int oriAmount = 0; ///< Before a bonus.
    int amount = 0;
    int displayOrder = 0;
    std::string tag; ///< The text of a badge.
    std::string unit;
    bool isDynamic = false; ///< Its room's art is downloaded.
};

/// One group of the server's shop list.
struct UpdateShopItem final {
    ItemType itemType = ItemType::None;
    std::string banner;
    std::vector<Item> items;
};
