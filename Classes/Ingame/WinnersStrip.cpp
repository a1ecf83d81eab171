/*
 * Builds and animates the column of winners. parseWinnerList filters the server's list by place
 * and has addWinnerToArray build four hidden layers for each new winner; winnerImageUpdate then
 * reveals one picture per call and pushes the earlier ones along. The vector of pictures and the
 * _revealed index form a queue: pictures before the index have been shown, those from it on are
 * waiting. setNode must supply the strip before anything is added or reset.
 */
#include "Ingame/WinnersStrip.h"

#include "Inventory/AvatarFrames.h"
#include "Services/Bridges/FBUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace {

constexpr float avatarSide = 40;
constexpr float pictureScale = 0.72F;
constexpr float rise = 36;
constexpr std::size_t mostShown = 4;

/// Keeps its size on the screen, whatever picture arrives for it.
class AvatarSprite final : public Sprite {
public:
    // The scale is worked out again for every new frame, because a picture that loads later may
    // have another size: one 80 wide gets 0.5, one 200 wide gets 0.2, and both cover 40.
    bool setSpriteFrame(SpriteFrame* frame) override {
        if (!Sprite::setSpriteFrame(frame))
            return false;
        setScaleX(avatarSide / getContentSize().width);
        setScaleY(avatarSide / getContentSize().height);
        return true;
    }
};

// Any number is folded into the files 1 to 199: "198" gives 199, "199" wraps round to 1. Text that
// does not start with a number leaves 0 and so also gives 1.
std::string stockAvatarFile(const std::string& avatar) {
    constexpr unsigned stockAvatars = 199;
    unsigned number = 0;
    std::from_chars(avatar.data(), avatar.data() + avatar.size(), number);
    return fmt::format("fake_avatar/{}.jpg.pvr.ccz", number % stockAvatars + 1);
}

Sprite* createAvatar(const WinnerInfo& winner, const CallbackTarget& target) {
    auto* avatar = make<AvatarSprite>();
    avatar->setImage("avatar_empty.png");
    // The empty avatar set above stays visible until the Facebook picture arrives, or for good
    // when the stock file does not exist. An empty avatar has to be ruled out separately, since it
    // would otherwise resolve to file 1.
    if (!winner.facebookId.empty())
        FBUtils::setFacebookProfilePictureAsync(target, avatar, winner.facebookId);
    else if (const std::string file = stockAvatarFile(winner.avatar); !winner.avatar.empty() && FileUtils::exists(file))
        avatar->setImage(file);
    return avatar;
}

Node* createPlaceBadge(int place) {
    Sprite* badge = Sprite::createOrEmpty("win_number.png");
    if (auto* label = BitmapLabel::create(std::to_string(place), "arial_18_o2_grey.fnt")) {
        label->setPosition(badge->getContentSize().center() + Vec2(0, 2));
        badge->addChild(label);
    }
    badge->setPosition(18, 10);
    // Undoes the scale that the revealed pivot gets, so the badge ends up at its natural size:
    // 0.72 * (1 / 0.72) = 1.
    badge->setScale(1 / pictureScale);
    return badge;
}

} // namespace

void WinnersStrip::parseWinnerList(const std::vector<PlacedWinner>& entries, const CallbackTarget& target) {
    for (const auto& [place, winner] : entries) {
        // The server's list may repeat winners already taken in, so only higher places pass. This
        // relies on ascending order: after place 5, a place 4 further down the list is dropped.
        if (place <= _lastPlace)
            continue;
        _lastPlace = place;
        _winners.push_back(winner);
        addWinnerToArray(_winners.back(), place, target);
    }
}

void WinnersStrip::addWinnerToArray(const WinnerInfo& winner, int place, const CallbackTarget& target) {
    SpriteFrame* frame = avatarFramePicture(winner.avatarFrame);
    // A winner without a frame picture gets no layers but stays in _winners, so count() can exceed
    // the number of pictures to reveal.
    if (!frame)
        return;
    // Like parts of all the winners are drawn together, which halves the strip's draw calls.
    Picture& picture = _pictures.emplace_back();
    for (Node* part :
         std::initializer_list<Node*>{createAvatar(winner, target), Sprite::createOrEmpty("avatar_bg3.png"),
                                      Sprite::createWithFrame(frame), createPlaceBadge(place)}) {
        // The animations scale and move the pivot rather than the part. Applied to the part
        // itself, they would overwrite the avatar's fitted scale and the badge's offset.
        Node* pivot = Node::create();
        pivot->addChild(part);
        pivot->setVisible(false);
        // The layer's index serves as the z-order, so avatars lie at 0, backgrounds at 1, frames
        // at 2 and badges at 3. It has to be read before the part is appended below.
        _strip->addChild(pivot, static_cast<int>(picture.size()));
        picture.emplace_back(pivot);
    }
}

void WinnersStrip::winnerImageUpdate() {
    using namespace actions;
    if (_revealed >= _pictures.size())
        return;
    for (std::size_t index = 0; index < _revealed; ++index) {
        // Counts how far a picture is from the newcomer, which takes row 0. With 4 already
        // revealed, index 3 moves to row 1 at height 36, index 1 to row 3 at 108, and index 0
        // would be row 4 and is hidden.
        const std::size_t row = _revealed - index;
        for (Node* part : _pictures[index]) {
            part->setVisible(row < mostShown);
            if (row < mostShown)
                part->runAction(easeInOut(moveTo(0.8F, {0, rise * static_cast<float>(row)})));
        }
    }
    for (Node* part : _pictures[_revealed++]) {
        part->setVisible(true);
        part->setScale(0.01F);
        // The delay lets the older pictures start clearing the bottom row before the new one grows
        // into it.
        part->runAction(sequence(delay(0.3F), easeBackOut(scaleTo(0.5F, pictureScale))));
    }
}

void WinnersStrip::resetWinnerList() {
    _strip->removeAllChildren();
    _pictures.clear();
    _winners.clear();
    _lastPlace = 0;
    _revealed = 0;
}
