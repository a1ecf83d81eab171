#pragma once

#include "Popup/Shop/LackItemAlert.h"
#include "UserProfile/UserProfileContentPopupLayer.h"

#include <vector>

class CCRadioMenu;
class UserProfileDauberNode;

/// The profile's tab where daubers are bought and chosen, and their ink is picked.
class UserProfileDauberPopupLayer final : public UserProfileContentPopupLayer {
public:
    [[nodiscard]] static UserProfileDauberPopupLayer* create() { return engine::make<UserProfileDauberPopupLayer>(); }
    bool init() override;

private:
    void loadDaubers();
    void showColorInUse();
    /// Applies the list of owned daubers that every reply of this tab carries.
    void initApiCallBack(const ApiResponse& reply);
    void initApiCallBackError(const ApiResponse& reply);

    void nodeTapped(UserProfileDauberNode* tile);
    void colorButtonTapped(engine::Node* button);

    void buyItem(int itemId);
    void buyItemCallback(const ApiResponse& reply);
    void setDauber(int itemId, int color);
    void setDauberCallback(const ApiResponse& reply);
    void setDauberErrorCallback(const ApiResponse& reply);

    engine::RefPtr<CCRadioMenu> _menu;
    std::vector<engine::RefPtr<UserProfileDauberNode>> _tiles;
    LackItemAlert _lackItemAlert;
    bool _setReady = false;
    bool _buyReady = true;
};
