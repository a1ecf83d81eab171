#pragma once

#include "Popup/Popup.h"

class SlideLayer;
class TreasureItemCellNode;
struct Collection;
struct Item;
struct Reward;

/// The treasures of one room, how many of each the player has, and what the complete set earns.
class TreasuresCollectionOfRoomPopupLayer final : public Popup, public PopupCallbackDelegate {
public:
    [[nodiscard]] static TreasuresCollectionOfRoomPopupLayer* create(int collectionId, int roomId,
                                                                     bool roomArtDownloaded);
    ~TreasuresCollectionOfRoomPopupLayer() override;
    using Popup::init;
    bool init(int collectionId, int roomId, bool roomArtDownloaded);

    void requestTreasuresCollectionList();

private:
    void showCollectionInfo();
    void updateRewardBanner(const Reward& reward, const Collection& collection);
    void showCollectionTreasures();
    /// Null for a treasure without a picture.
    [[nodiscard]] TreasureItemCellNode* createNode(const Item& item);

    void apiCallBack(const ApiResponse& reply);
    void apiCallBackError(const ApiResponse& reply);
    void itemCellNodeTouch(const TreasureItemCellNode& cell);
    void closeButtonTapped();

    engine::RefPtr<engine::Node> _containerLayer;
    engine::RefPtr<SlideLayer> _pager;
    int _collectionId = 0;
    int _roomId = 0;
};
