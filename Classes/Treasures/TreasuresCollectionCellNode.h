#pragma once

#include "GameLayer.h"
#include "Services/Model/Room.h"

/// One room on the treasures screen, with how much of its collection the player has. Its tag is the collection's id.
class TreasuresCollectionCellNode final : public GameLayer {
public:
    [[nodiscard]] static TreasuresCollectionCellNode* create() { return engine::make<TreasuresCollectionCellNode>(); }
    bool init() override;

    void setRoom(Room room) { _room = std::move(room); }
    [[nodiscard]] const Room& getRoom() const { return _room; }

    void setRoomBGSprite(const std::string& frameName);
    void setRoomTitleLabelString(const std::string& text);
    void setTreasuresGotLabelString(const std::string& text);
    void setCellButtonTouchAction(Handler action);

private:
    enum Tag { PictureTag = 1, TitleTag, CountTag, ButtonTag };

    engine::RefPtr<engine::Node> _cellNode;
    Room _room;
};
