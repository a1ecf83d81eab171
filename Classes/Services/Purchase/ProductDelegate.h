#pragma once

#include "Services/Server/DelegateSlot.h"

/// Told, on the GL thread, when the store's prices are in the game database.
class ProductDelegate : public SlotDelegate {
public:
    virtual void receiveProduct() {}
    virtual int getProductType() { return 0; }
};
