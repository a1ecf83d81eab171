#pragma once

#include "Inventory/InventoryMenuLayer.h"
#include "Treasures/CollectionListOwner.h"

class SlideLayer;
class TreasuresCollectionCellNode;
struct Room;

/// The treasures screen: beneath the lobby's menu bar, the collection of every room that the player can see.
class TreasuresCollectionLayer final : public InventoryMenuLayer, public CollectionListOwner {
public:
    [[nodiscard]] static TreasuresCollectionLayer* create();
    ~TreasuresCollectionLayer() override;
    bool init() override;

    void requestUserCollectionList() override;

private:
    void showRoomTreasures();
    void addCell(const Room& room);
    void setCollectionApiCallBack(const ApiResponse& reply);
    void setCollectionApiCallBackError(const ApiResponse& reply);
    void cellNodeTouch(const TreasuresCollectionCellNode& cell);
    void closeButtonTapped();

    engine::RefPtr<engine::Layer> _treasuresCollectionLayer;
    engine::RefPtr<engine::Node> _containerLayer;
    engine::RefPtr<SlideLayer> _pager;
};
