/*
 * Shows how a finished tournament ended for the player and lets them claim the reward. init posts
 * the opening request, and initCallback spreads the reply over the own result, the own reward and
 * the top three. The first page and the own row are also kept, so that clickFullList can open the
 * full standings without another request. Claiming posts a request of its own, and claimCallback
 * stores the returned user data before it closes the popup.
 */
#include "Popup/Progression/TournamentWinnerPopupLayer.h"
#include "SceneNodes.h"

#include "CCExtensions/CommonUtils.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Popup/Common/Message.h"
#include "Popup/Progression/TournamentRewardCellLayer.h"
#include "Popup/Progression/TournamentWinnerFullPopupLayer.h"
#include "ScreenSwitch.h"
#include "Services/Database/DataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The children of each of these come in pairs, tagged 1 and 2, 3 and 4, and so on.
enum RootTag { OwnResultTag = 2, OwnRewardTag = 3, TopThreeTag = 4 };

// The text is set before the node is shown, so the template's own text never appears.
void reveal(const Node* parent, int tag, const std::string& text) {
    setChildText(parent, tag, text);
    setChildVisible(parent, tag, true);
}

} // namespace

TournamentWinnerPopupLayer* TournamentWinnerPopupLayer::create(int roomId) {
    return make<TournamentWinnerPopupLayer>(roomId);
}

bool TournamentWinnerPopupLayer::init(int roomId) {
    bind("_subtitle", _subtitle);
    onMenu("clickClaim", &TournamentWinnerPopupLayer::clickClaim);
    onMenu("clickFullList", &TournamentWinnerPopupLayer::clickFullList, Sound::Click);
    if (!Popup::init() || !addCCBNode("ccbi/TournamentWinnerPopupLayer.ccbi"))
        return false;
    _roomId = roomId;
    // An id above 0 marks a room that was found; otherwise the subtitle keeps the scene's text.
    if (const Room room = DataUtils::getRoom(roomId); room.rid > 0)
        _subtitle->setString(fmt::format("( {} )", room.name));
    showLoading();
    post(standings::openingRequest(standings::Tournament::Finished, roomId), &TournamentWinnerPopupLayer::initCallback);
    return true;
}

void TournamentWinnerPopupLayer::initCallback(const ApiResponse& reply) {
    // It may still be waiting in the lobby's chain; the error then shows with it when its turn comes.
    if (!reply.hasInfo())
        return showConnectionError(this);

    const TournamentStandings reported = readTournamentStandings(reply);
    const TorRankList& list = reported.rankList;
    if (list.self) {
        // Must be set before the next two calls, which read the rank and score from it.
        _own = standings::ownRowOf(*list.self, 18);
        showOwnResult();
        showOwnReward(reported.rewards);
    }
    _firstPage = standings::firstPageOf(list);
    showTopThree(list.list);
    hideLoading();
}

void TournamentWinnerPopupLayer::showOwnResult() {
    Node* result = sceneChild(getCCBLayer(), OwnResultTag);
    if (!result)
        return;
    reveal(result, 1, std::to_string(_own.rank));
    reveal(result, 2, std::to_string(_own.score));
    result->setVisible(true);
}

void TournamentWinnerPopupLayer::showOwnReward(const std::vector<TorReward>& ranges) {
    // Both ends of a range count, and the first match wins: with ranges 1 - 1 and 2 - 5, rank 4
    // gets the second. A rank outside them all leaves the reward area as it is.
    const auto won = std::ranges::find_if(
        ranges, [&](const TorReward& range) { return range.startRank <= _own.rank && _own.rank <= range.endRank; });
    if (won == ranges.end())
        return;
    Node* parent = sceneChild(getCCBLayer(), OwnRewardTag);
    int tag = 1;
    for (const Reward& reward : won->rewards) {
        if (Node* place = reward.type > ItemType::None ? sceneChild(parent, tag) : nullptr) {
            Sprite* icon = CommonUtils::getItemSprite(reward.type, reward.iid);
            // The position is read before the placeholder is removed, since removal may destroy
            // it.
            icon->setPosition(place->getPosition());
            parent->removeChild(place);
            parent->addChild(icon);
            reveal(parent, tag + 1, std::to_string(reward.amt));
        }
        // Each prize owns a pair of tags, 1 and 2, then 3 and 4. The step is taken for skipped
        // prizes too, which keeps every amount beside its icon.
        tag += 2;
    }
}

void TournamentWinnerPopupLayer::showTopThree(const std::vector<TorRankEntry>& list) {
    Node* parent = sceneChild(getCCBLayer(), TopThreeTag);
    // Places 0, 1 and 2 use the name tags 1, 3, 5 and the score tags 2, 4, 6. A list of two
    // entries stops after tag 4, and an empty one shows nothing.
    for (int place = 0; parent && place < std::min(static_cast<int>(list.size()), 3); ++place) {
        const TorWinner winner = standings::rowOf(list[place], 7);
        if (const Node* name = sceneChild(parent, 2 * place + 1))
            CommonUtils::addNameLabel(*parent, *name, " " + winner.name, 12, 20);
        reveal(parent, 2 * place + 2, fmt::format("{} Bingos", winner.score));
    }
}

void TournamentWinnerPopupLayer::clickFullList() {
    if (auto* full = TournamentWinnerFullPopupLayer::create(_roomId)) {
        // A copy is handed over, so the list can be opened again later with the same rows.
        full->addTorWinnerList(_firstPage);
        full->setOwnRank(_own);
        openPopup(full, this);
    }
}

void TournamentWinnerPopupLayer::clickClaim() {
    showLoading();
    // The reply is asked to carry the item list and the user info, which claimCallback then
    // stores.
    post(playerRequest("rank", "claim_reward").param("room_id", _roomId).getInfo("user_item_list").getUserInfo(),
         &TournamentWinnerPopupLayer::claimCallback);
}

void TournamentWinnerPopupLayer::claimCallback(const ApiResponse& reply) {
    if (reply.failed())
        return showConnectionError(this);
    hideLoading();
    // A refusal is a valid answer without a reward, so nothing is stored and the server's message
    // takes this popup's place.
    if (reply.refused())
        return Message::refusal(reply).replace(*this);
    UserUtils::setUserInfo(reply.getinfo);
    UserUtils::setWildCardInfo(reply.getinfo, false);
    // Runs after both stores are updated, so that the screen picks up the new values.
    ScreenSwitch::loadUserInfomation();
    removePopup();
}
