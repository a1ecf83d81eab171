#pragma once

#include "engine/loader/SceneReader.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
} // namespace engine

/// What the tiles of daubers and of avatar frames share: a picture above a caption. Its tag is the item's id.
class ProfileTile : public engine::Node, public engine::SceneOwner {
public:
    /// What the pager lays over a tile at rest, and under the finger.
    static constexpr const char* restingFace = "invisible.png";
    static constexpr const char* pressedFace = "item_frame3_press.png";

    [[nodiscard]] int getIid() const { return getTag(); }

protected:
    static constexpr const char* lockedBackground = "item_frame3_dim.png";
    static constexpr const char* forSaleBackground = "item_frame3.png";
    static constexpr const char* ownedBackground = "item_frame3_active.png";

    struct Look final {
        const char* background;
        const char* icon; ///< Before the caption; null for none.
        std::string caption;
        float captionX;
        bool inUse = false;
    };

    /// False without a picture, or when the scene file cannot be read.
    bool initTile(int itemId, engine::SpriteFrame* picture, const std::string& file, const std::string& pictureMember);
    void show(const Look& look);

    engine::RefPtr<engine::Sprite> _picture;

private:
    bool assignMember(const std::string& name, engine::Node* node) final;
    Handler resolveMenuSelector(const std::string& /*name*/) final { return {}; }
    Handler resolveControlSelector(const std::string& /*name*/) final { return {}; }

    std::map<std::string, engine::RefPtr<engine::Sprite>*> _spriteMembers;
    engine::RefPtr<engine::Sprite> _bg, _img, _inUseMark;
    engine::RefPtr<engine::Label> _label;
};
