#pragma once

#include "Services/Server/DelegateSlot.h"

class Popup;

/// How a popup tells its opener that it opened, closed, or hands over the next popup of a chain.
class PopupCallbackDelegate : public SlotDelegate {
public:
    virtual void setAllButtonEnable(bool /*enabled*/) {}
    virtual void popupOnOpen() { setAllButtonEnable(false); }
    virtual void popupOnClose() { setAllButtonEnable(true); }
    /// Called in place of `popupOnClose`. The next popup is freed unless the opener shows it.
    virtual void popupOnRepop(Popup* /*next*/) {}
};
