/*
 * Sets up the game screen and turns its pages of cards. init stores the round's settings, builds
 * the card nodes and deals the deck, and only then loads the first page, since selectPageNode
 * reads from the deck. The same few nodes serve all pages: a turn loads other cards into them
 * while their container is out of place. During a turn _curPage changes only midway.
 */
#include "Ingame/InGameRoomViewLayer.h"
#include "SceneNodes.h"

#include "Ingame/AutoDaubOffers.h"
#include "Ingame/CardNode.h"
#include "Layer/TutorialLayer.h"
#include "Popup/Popup.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

using namespace engine;

namespace {

enum PageButtonTag { PageUpTag = 1, PageDownTag = 2, PageNumberTag = 3 };

} // namespace

bool InGameRoomViewLayer::init(CardMode mode, int cards, int autoDaubCards, const std::vector<bool>& autoDaubFlags) {
    onControl("clickBingo", &InGameRoomViewLayer::clickBingo);
    onControl("clickCell", &InGameRoomViewLayer::clickCell);
    onControl("clickStick", &InGameRoomViewLayer::clickStick);
    onControl("clickSwitchPageUp", [this] { showPage(_curPage - 1); });
    onControl("clickSwitchPageDown", [this] { showPage(_curPage + 1); });
    if (cards < 1 || !InGameBackgroundLayer::init())
        return false;

    _reward.level = UserUtils::getLevel();
    _gameMode = mode == CardMode::Treasure ? CardMode::Treasure : CardMode::Normal;
    _cardNum = cards;
    _autoDaubEnabled = autoDaubCards >= 1;
    _autoDaubFlags = autoDaubFlags;
    // Leaves exactly one flag per card; added ones are false.
    _autoDaubFlags.resize(cards);
    // Must come before buildCardNodes, which passes on a pointer to this offer, or null without
    // one.
    _autoDaubOffer = AutoDaubOffers(_room, _gameMode).forCards(1);
    if (!buildCardNodes())
        return false;

    // The tutorial gets no power cells and no scheduled bingo requests.
    if (_tutorial) {
        deck().initForTutorial();
        selectPageNode();
        return true;
    }
    deck().init(cards, _autoDaubFlags);
    selectPageNode();
    assignPowerCells();
    schedule(&InGameRoomViewLayer::sendBingoRequest, 2);
    return true;
}

bool InGameRoomViewLayer::buildCardNodes() {
    _pageContainer = sceneChild(getCCBLayer(), _cardNum == 1 ? OneCardTag : TwoCardsTag);
    if (!_pageContainer)
        return false;
    for (Node* slot : _pageContainer->getChildren()) {
        Node* node = getCCNodeFromCCB("ccbi/InGameCardNode.ccbi", this);
        if (!node)
            return false;
        CardNode(*node).prepare(_gameMode, _autoDaubOffer ? &*_autoDaubOffer : nullptr);
        slot->addChild(node);
        _cardNodes.emplace_back(node);
    }
    return true;
}

void InGameRoomViewLayer::selectPageNode() {
    // Cards of the page being left must drop out of view, as their nodes are about to show others.
    deck().resetCardGotStatus();
    // Page 2 starts at card 3. With three cards in all, its second node finds none and is hidden.
    for (int cardId = (_curPage - 1) * cardsPerPage + 1; Node * node : _cardNodes) {
        InGameCardData* card = deck().getCardDataById(cardId++);
        node->setVisible(card != nullptr);
        if (card)
            CardNode(*node).load(*card);
    }
    updateStickNodes();

    Node* buttons = sceneChild(getCCBLayer(), PageButtonsTag);
    if (!buttons)
        return;
    buttons->setVisible(getNumOfPage() > 1);
    setChildVisible(buttons, PageUpTag, _curPage > 1);
    setChildVisible(buttons, PageDownTag, _curPage < getNumOfPage());
    setChildText(buttons, PageNumberTag, fmt::format("{} / {}", _curPage, getNumOfPage()));
}

void InGameRoomViewLayer::showPage(int page) {
    using namespace actions;
    if (!_switchPageEnabled || page < 1 || page > getNumOfPage())
        return;
    // Turning back to a lower page moves out to 300 and comes in from -300; turning onward does
    // the reverse.
    const Vec2 away(0, page < _curPage ? 300 : -300);
    const Action turn = call([this, page] {
        _curPage = page;
        selectPageNode();
    });
    // A turn stopped before its call leaves _curPage as it was, so two quick taps on page 1 both
    // ask for page 2.
    _pageContainer->stopAllActions();
    _pageContainer->runAction(sequence(moveTo(0.1F, away), delay(0.15F), turn, place(Vec2() - away), moveTo(0.1F, {})));
}

void InGameRoomViewLayer::showPageAtRest() {
    _pageContainer->stopAllActions();
    // A turn cut short may have left the container away from its resting place.
    _pageContainer->setPosition({});
    selectPageNode();
}

void InGameRoomViewLayer::popupOnRepop(Popup* next) {
    openPopup(next, this, NoticeZ, this);
}
