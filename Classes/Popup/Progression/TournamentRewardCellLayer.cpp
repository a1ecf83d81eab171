/*
 * Builds the reward table, one row for each range of ranks. addRewardList numbers and stacks the
 * rows, while createNode copies the backing, badge and labels through the shared standings helpers
 * and adds an icon for each prize that has a place in the template.
 */
#include "Popup/Progression/TournamentRewardCellLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/SlideLayerVertical.h"
#include "Popup/Progression/Standings.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum RootTag { RowTemplateTag = 1, BadgesTag = 2 };
/// Each reward has an icon, and its amount under the next tag.
enum RowTag { RangeTag = 2, FirstIconTag = 3 };

constexpr float rowHeight = 45;

} // namespace

void TournamentRewardCellLayer::addRewardList(const std::vector<TorReward>& table) {
    for (const TorReward& reward : table) {
        // The row's number serves as its place, so the first three rows get the badges of their
        // own.
        if (Node* row = createNode(reward, _rowCount + 1)) {
            row->setPositionY(-rowHeight * static_cast<float>(_rowCount++));
            _list->addChildNode(row, rowHeight);
        }
    }
}

Node* TournamentRewardCellLayer::createNode(const TorReward& reward, int row) const {
    const Node* model = sceneChild(getCCBLayer(), RowTemplateTag);
    Node* node = standings::createRow(model, sceneChild(getCCBLayer(), BadgesTag), row);
    if (!node)
        return nullptr;
    standings::addLabelLike(*node, sceneChild(model, RangeTag),
                            fmt::format(" {} - {}", reward.startRank, reward.endRank));
    // Icons sit at tags 3, 5, 7 and their amounts at 4, 6, 8.
    int iconTag = FirstIconTag;
    for (const Reward& prize : reward.rewards) {
        const Node* place = prize.type > ItemType::None ? sceneChild(model, iconTag) : nullptr;
        if (place) {
            Sprite* icon = CommonUtils::getItemSprite(prize.type, prize.iid);
            icon->setPosition(place->getPosition());
            icon->setScale(place->getScale());
            node->addChild(icon);
            standings::addLabelLike(*node, sceneChild(model, iconTag + 1), std::to_string(prize.amt));
        }
        // Skipped prizes use up their pair of tags too, so the later ones stay in their own
        // places.
        iconTag += 2;
    }
    return node;
}
