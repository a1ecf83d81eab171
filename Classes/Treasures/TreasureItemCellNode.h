#pragma once

#include "GameLayer.h"
#include "Services/Model/Item.h"

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

/// One treasure of a collection: a silhouette behind a padlock until the player owns it.
/// Its tag is the item's id, and its user data the quantity owned.
class TreasureItemCellNode final : public GameLayer {
public:
    [[nodiscard]] static TreasureItemCellNode* create() { return engine::make<TreasureItemCellNode>(); }
    bool init() override;

    void setItem(Item item) { _item = std::move(item); }
    [[nodiscard]] const Item& getItem() const { return _item; }

    void setTreasureItemSpriteBySpriteFrame(engine::SpriteFrame* frame);
    void setTreasureItemSprite(const std::string& frameName);
    void setTreasureItemLabelString(const std::string& text);
    void setCellBgButtonTouchAction(Handler action);
    void setInfoButtonTouchAction(Handler action);
    void setTreasureLockEnable(bool locked);
    void setTreasureEnable(bool enabled);

private:
    enum Tag { BackgroundButtonTag = 1, InfoButtonTag, PictureTag, QuantityTag, LockTag };

    [[nodiscard]] engine::Sprite* picture() const;

    engine::RefPtr<engine::Node> _cellNode;
    Item _item;
    engine::Color _pictureColor = engine::colors::white;
};
