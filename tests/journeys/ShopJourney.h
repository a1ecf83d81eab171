/*
 * Gives shopping journeys their steps: arriving with known balances, opening the shop at a tab,
 * buying a tile and reading its cost. Tiles are found by title, and buttons and prices are then
 * sought inside the tile. Opening and switching end with a rest, so the next step meets a finished
 * screen.
 */
#pragma once

#include "Popup/Shop/ShopPackageNode.h"
#include "Popup/Shop/ShopPopupLayer.h"
#include "engine/text/Label.h"
#include "tests/journeys/Journey.h"

/// Steps for the journeys that go shopping.
class ShopJourney : public Journey {
protected:
    /// Logs in as a guest who has these, and no sale is on.
    void arriveWith(int coins, int gems) {
        loginAsGuest();
        changePlayer([&](server::Player& player) {
            player.coins = coins;
            player.gems = gems;
        });
    }

    void openShop(ShopTab tab) {
        // Each tab has its own button in the lobby, so the shop must be closed when this is
        // called. A tab without an entry makes at() throw.
        static const std::map<ShopTab, const char*> lobbyButtons = {
            {ShopTab::SpecialOffers, "InventoryMenuLayer::shopButtonTapped"},
            {ShopTab::Chips, "InventoryMenuLayer::addChipsTapped"},
            {ShopTab::Tokens, "InventoryMenuLayer::addGemTapped"},
            {ShopTab::Coins, "addCoinsTapped"},
            {ShopTab::Power, "addPowerTapped"},
            {ShopTab::Keys, "addTicketTapped"},
        };
        tap(named(lobbyButtons.at(tab)));
        rest();
    }

    void switchTo(const std::string& tab) {
        // Sought in the menu alone, as a tile could bear the same words.
        tap(exactText(tab).in(named("_menu")));
        rest();
    }

    void rest() {
        settle();
        // Leaves time for the movement that follows once the requests are done.
        advance(0.6);
    }

    [[nodiscard]] static Target tile(const std::string& title) {
        // The title is copied into the test, since the target may be used after the argument is
        // gone.
        return {"the tile \"" + title + '"', [title](engine::Node& node) {
                    const auto* label = dynamic_cast<ShopPackageNode*>(&node)
                                            ? dynamic_cast<engine::Label*>(node.findByName("_packageString"))
                                            : nullptr;
                    return label && label->getString() == title;
                }};
    }

    void buy(const std::string& title) { tap(named("_buyButton").in(tile(title))); }
    std::string costOf(const std::string& title) { return textOf(named("_costString").in(tile(title))); }
    // Limited to the shop, because the lobby beneath may have a member of the same name.
    std::string shown(const std::string& member) { return textOf(named(member).in(ofType<ShopPopupLayer>())); }
};
