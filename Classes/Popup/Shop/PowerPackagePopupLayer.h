#pragma once

#include "Popup/Shop/CurrencyPackagePopupLayer.h"

#include <array>

/// The shop's page of power items, with the player's stock of each power-up.
class PowerPackagePopupLayer final : public CurrencyPackagePopupLayer {
public:
    static constexpr std::size_t powerUpCount = 8;

    PowerPackagePopupLayer();
    ~PowerPackagePopupLayer() override;

    [[nodiscard]] static PowerPackagePopupLayer* createForShopPopup();
    /// As a popup of its own.
    [[nodiscard]] static PowerPackagePopupLayer* create(bool giftsAllowed);
    bool init() override;
    bool init(bool giftsAllowed);

private:
    struct Counter final {
        engine::RefPtr<engine::Label> label;
        engine::RefPtr<engine::Node> icon;
        int count = 0; ///< The label lags behind it while an effect plays.
    };

    ApiRequest requestFor(const Item& item) const override;
    void buyItemCallback(const ApiResponse& reply) override;
    void purchaseFinish() override;

    void requestPowerStock();
    void updatePowerStockCallback(const ApiResponse& reply);
    void updatePowerStockErrorCallback(const ApiResponse& /*reply*/) {}
    void updateCountLabel(std::size_t index, int count);
    void afterUpdateCountlabel(std::size_t index);

    std::array<Counter, powerUpCount> _counters;
    int _stockRetries = 0;
};
