#include "Popup/Shop/DoublePayoutPopupLayer.h"

DoublePayoutPopupLayer* DoublePayoutPopupLayer::create() {
    return nullptr;
}
