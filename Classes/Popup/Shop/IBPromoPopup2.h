#pragma once

#include "Popup/Shop/AdMediaPopup.h"
#include "Popup/Shop/LackItemAlert.h"

/// One special offer. A tap on its picture buys it from the store.
class IBPromoPopup2 final : public AdMediaPopup {
public:
    /// Null when no media are installed or a picture cannot be shown. The time is by this device's clock.
    [[nodiscard]] static IBPromoPopup2* create(int offerId, const std::string& productId, std::int64_t endTime);
    using Popup::init;
    bool init(int offerId, const std::string& productId, std::int64_t endTime);

    /// Writes the end as a weekday and a local time, where the layout's "label" says.
    void setPromoEndTime(std::int64_t endTime);

    void onFinishPopup() override { _touchReady = true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool addPictures();

    OfferLayout _layout;
    engine::RefPtr<engine::Sprite> _background;
    LackItemAlert _buyer;
    std::string _productId;
    bool _touchReady = false;
};
