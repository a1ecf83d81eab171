#pragma once

#include "KTApp/RVEngine/RVEngineWrap.h"
#include "Popup/Popup.h"

/// Advertises one other game. A tap anywhere but on the button that declines leads to its page in the store.
class RVPopup final : public Popup {
public:
    /// One that cannot be built closes itself on its first frame, so that the popups queued behind it still come.
    [[nodiscard]] static RVPopup* create(RVECampaign campaign);
    using Popup::init;
    static void resetRVECampaignCache();

    void onTouchEnded(const engine::Touch& /*touch*/) override { gotoShopButtonTapped(); }

private:
    bool init(RVECampaign campaign);
    void gotoShopButtonTapped();
    void closeButtonTapped() { removePopup(); }

    RVECampaign _campaign;
    RVEngineWrap _crossPromotion;
};
