/*
 * Loads a tile's scene file, hands its named nodes to the members and repaints them from a Look.
 * initTile has to succeed before show, which uses those nodes unchecked.
 */
#include "UserProfile/ProfileTile.h"

#include "CCExtensions/SlideLayer.h"
#include "GameLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

bool ProfileTile::initTile(int itemId, SpriteFrame* picture, const std::string& file,
                           const std::string& pictureMember) {
    // Filled before the file is read, because assignMember looks the scene's names up in it.
    _spriteMembers = {{"_bg", &_bg}, {"_img", &_img}, {"_inUseMark", &_inUseMark}, {pictureMember, &_picture}};
    Node* root = picture ? GameLayer::getCCNodeFromCCB(file, this) : nullptr;
    if (!root)
        return false;
    addChild(root);
    _picture->setSpriteFrame(picture);
    setTag(itemId);

    Sprite* face = Sprite::createOrEmpty(restingFace);
    // The background lies inside the loaded root, so its centre goes through world space into the
    // tile's own.
    face->setPosition(convertToNodeSpace(_bg->convertToWorldSpace(_bg->getContentSize().center())));
    addChild(face, 1, SlideLayer::faceTag);
    return true;
}

bool ProfileTile::assignMember(const std::string& name, Node* node) {
    if (name == "_label")
        return (_label = dynamic_cast<Label*>(node)) != nullptr;
    // An unknown name or a node of another class counts as not assigned.
    const auto found = _spriteMembers.find(name);
    return found != _spriteMembers.end() && (*found->second = dynamic_cast<Sprite*>(node)) != nullptr;
}

void ProfileTile::show(const Look& look) {
    _bg->setImage(look.background);
    _img->setVisible(look.icon != nullptr);
    if (look.icon)
        _img->setImage(look.icon);
    _label->setString(look.caption);
    _label->setPositionX(look.captionX);
    _inUseMark->setVisible(look.inUse);
}
