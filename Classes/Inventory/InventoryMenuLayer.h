#pragma once

#include "GameLayer.h"
#include "Popup/PopupCallbackDelegate.h"
#include "Services/Model/Currency.h"

namespace engine {
class Label;
}

/// The bar across the top of the lobby and the treasures screen, which derive from it: who the player is and what they
/// have.
class InventoryMenuLayer : public GameLayer, public PopupCallbackDelegate {
public:
    bool init() override;

    /// Runs whenever the player's figures have changed. Level, experience and name stay as they were built.
    virtual void loadUserInformation();
    void loadAvatarFrame();
    [[nodiscard]] engine::Layer* getMenuLayer() const { return _menuLayer; }

    /// In thousands from a million on, and never wider than "9999k".
    [[nodiscard]] static std::string formatWithEndk(int value);

protected:
    /// With the click, and with this screen as the delegate.
    void open(Popup* popup, int zOrder);
    void openShop(ShopTab tab, int zOrder = 1);
    /// Does nothing for a Facebook player.
    void offerFacebook();

    engine::RefPtr<engine::Label> _dailyBonusTimmerLabel;

private:
    void showAvatar();
    void showLevel();

    engine::RefPtr<engine::Layer> _menuLayer;
};
