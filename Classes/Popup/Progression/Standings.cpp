/*
 * Turns the server's standings into rows of text, and those into nodes copied from the scene's
 * templates, for the popups of the running and the finished tournament. rowOf and its relatives
 * prepare the names, createNode builds a row from a backing, a badge and labels, and addRows
 * stacks the results in a scrolling list. Pager follows the replies to tell whether another page
 * should be asked for. The caller keeps the row count, so that later pages continue below earlier
 * ones.
 */
#include "Popup/Progression/Standings.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "CCExtensions/SlideLayerVertical.h"
#include "GameLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace standings {
namespace {

// These tags must match the scene files, where the templates are looked up by number.
enum RootTag { OwnRowTag = 1, RowTemplateTag = 2, BadgesTag = 3 };
enum RowTag { BadgeTag = 1, RankTag = 2, NameTag = 3, ScoreTag = 4, BackingTag = 9 };

constexpr int medals = 3;
constexpr float rowHeight = 35;

Json::Value listArguments(Tournament tournament, int roomId) {
    return jsonObject({{"room_id", roomId}, {"flag", static_cast<int>(tournament)}});
}

void addSpriteLike(Node& parent, const Sprite& model, Vec2 position) {
    auto* sprite = Sprite::createWithFrame(model.getSpriteFrame());
    if (!sprite)
        return;
    sprite->setPosition(position);
    parent.addChild(sprite);
}

} // namespace

TorRanking rowOf(const TorRankEntry& entry, std::size_t nameLength) {
    return {entry.rank, GameLayer::formationWithLength(entry.pname, nameLength, "..."), entry.score};
}

TorRanking ownRowOf(const TorRankEntry& entry, std::size_t nameLength) {
    TorRanking own = rowOf(entry, nameLength);
    // The suffix is added after the cut, so a long name can't push it out.
    own.name = " " + own.name + " (YOU)";
    return own;
}

std::vector<TorRanking> firstPageOf(const TorRankList& rankList) {
    std::vector<TorRanking> rows;
    for (const TorRankEntry& entry : rankList.list)
        rows.emplace_back(rowOf(entry, 10)).name.insert(0, " ");
    return rows;
}

ApiRequest openingRequest(Tournament tournament, int roomId) {
    return playerRequest()
        .getInfo("tor_rank_list", listArguments(tournament, roomId))
        .getInfo("tor_rank_reward", jsonObject({{"room_id", roomId}}));
}

void addLabelLike(Node& parent, const Node* model, const std::string& text) {
    const auto* modelLabel = dynamic_cast<const BitmapLabel*>(model);
    // A model that is missing or isn't a bitmap label has no font to copy, so no label is added.
    auto* label = modelLabel ? BitmapLabel::create(text, modelLabel->getFontFile()) : nullptr;
    if (!label)
        return;
    label->setAnchorPoint(model->getAnchorPoint());
    label->setPosition(model->getPosition());
    label->setScale(model->getScale());
    parent.addChild(label);
}

Node* createRow(const Node* rowTemplate, const Node* badges, int place) {
    // Places 1 to 3 have badges of their own, tagged alike; any other place, such as 0 or 7, takes
    // the badge tagged 4.
    const auto* badge = sceneChild<Sprite>(badges, place >= 1 && place <= medals ? place : medals + 1);
    const auto* backing = sceneChild<Sprite>(rowTemplate, BackingTag);
    const Node* badgePlace = sceneChild(rowTemplate, BadgeTag);
    // All three parts are checked before the row is created, so a failure leaves no half-built
    // node.
    if (!badge || !backing || !badgePlace)
        return nullptr;
    Node* row = Node::create();
    addSpriteLike(*row, *backing, backing->getPosition());
    addSpriteLike(*row, *badge, badgePlace->getPosition());
    return row;
}

void showOwnRow(Node& sceneRoot, const TorRanking& own, const std::string& rankText, float fontSize, float extraWidth) {
    Node* row = sceneChild(&sceneRoot, OwnRowTag);
    if (!row)
        return;
    setChildText(row, RankTag, rankText);
    setChildText(row, ScoreTag, std::to_string(own.score));
    if (const Node* name = sceneChild(row, NameTag))
        CommonUtils::addNameLabel(*row, *name, own.name, fontSize, extraWidth);
    row->setVisible(true);
}

Node* createNode(const Node& sceneRoot, const TorRanking& ranking) {
    const Node* model = sceneChild(&sceneRoot, RowTemplateTag);
    Node* row = createRow(model, sceneChild(&sceneRoot, BadgesTag), ranking.rank);
    if (!row)
        return nullptr;
    // The first three places go without a number, as their badge tells them apart.
    if (ranking.rank < 1 || ranking.rank > medals)
        addLabelLike(*row, sceneChild(model, RankTag), std::to_string(ranking.rank));
    if (const Node* name = sceneChild(model, NameTag))
        CommonUtils::addNameLabel(*row, *name, ranking.name, 12);
    addLabelLike(*row, sceneChild(model, ScoreTag), std::to_string(ranking.score));
    return row;
}

void addRows(SlideLayerVertical& list, int& count, const Node& sceneRoot, const std::vector<TorRanking>& rows) {
    for (const TorRanking& ranking : rows) {
        if (Node* row = createNode(sceneRoot, ranking)) {
            // Rows go downwards: counts 0, 1 and 2 give 0, -35 and -70. The count grows just for
            // rows that were built, so a failed one leaves no gap.
            row->setPositionY(-rowHeight * static_cast<float>(count++));
            list.addChildNode(row, rowHeight);
        }
    }
}

// Asking doesn't advance the page; takePage does. A reply has to be taken before the next request,
// or the same page is asked for twice.
ApiRequest Pager::nextPageRequest(Tournament tournament, int roomId) const {
    Json::Value arguments = listArguments(tournament, roomId);
    arguments["page"] = _nextPage;
    return playerRequest().getInfo("tor_rank_list", arguments);
}

std::vector<TorRanking> Pager::takePage(const ApiResponse& reply) {
    std::vector<TorRanking> rows;
    for (const TorRankEntry& entry : readTournamentStandings(reply).rankList.list)
        rows.push_back(rowOf(entry, 20));
    // A full page of 10 suggests that more follow: the first such reply moves the next page from 2
    // to 3. With 9 rows the paging ends. If the total is an exact multiple of 10, one more request
    // brings an empty page and ends it.
    _hasMore = rows.size() >= pageSize;
    _nextPage += _hasMore ? 1 : 0;
    return rows;
}

} // namespace standings
