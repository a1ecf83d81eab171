/*
 * Switches the scene from one screen to another. Most switches remove the old screen, create the
 * new one, give it what it needs and pass it to `showScreen`. The ways back to the loading,
 * download and play method screens also clear the player token, so that these begin without a
 * logged-in player.
 */
#include "MainScene.h"

#include "CCExtensions/MediaUtils.h"
#include "GameLayer.h"
#include "Ingame/InGameRoomViewLayer.h"
#include "Inventory/InventoryHomeLayer.h"
#include "Services/Bridges/SystemUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Startup/DownloadLayer.h"
#include "Startup/LoadingLayer.h"
#include "Startup/PlayMethodLayer.h"
#include "Treasures/TreasuresCollectionLayer.h"
#include "WaitingRoomLayer_i.h"
#include "engine/audio/Audio.h"

void MainScene::goToLoading() {
    UserUtils::setPlayerToken("");
    cleanupOnLayerChange();
    showScreen(LoadingLayer::create());
}

void MainScene::goToDownload() {
    goToDownloadWithFiles({});
}

void MainScene::goToDownloadWithFiles(const std::vector<MediaFile>& files) {
    cleanupOnLayerChange();
    SystemUtils::setBGImageByName("startup/common/bg.png");
    UserUtils::setPlayerToken("");
    DownloadLayer* download = DownloadLayer::create();
    if (download)
        download->addDownLoadFiles(files);
    showScreen(download);
}

void MainScene::goToPlayMethod() {
    cleanupOnLayerChange();
    UserUtils::setPlayerToken("");
    UserUtils::relockAllSecretRooms();
    showScreen(PlayMethodLayer::create());
}

void MainScene::goToHome() {
    openHome(false);
}

void MainScene::goToHomeFromWaitingRoom() {
    openHome(true);
}

void MainScene::openHome(bool fromWaitingRoom) {
    // Has to come before the cleanup, after which there is no old screen left to ask. Coming from
    // the treasures, the music is left as it is instead of being started again.
    if (!dynamic_cast<TreasuresCollectionLayer*>(getLayer()))
        MediaUtils::playBgm("outside_rooms.mp3");
    cleanupOnLayerChange();
    InventoryHomeLayer* home = InventoryHomeLayer::create();
    if (home)
        home->setFromWaitingRoom(fromWaitingRoom);
    showScreen(home);
}

void MainScene::goToWaitingRoom() {
    cleanupOnLayerChange();
    showScreen(WaitingRoomLayer_i::create());
}

void MainScene::goToWaitingRoomWithBuycard(CardMode gameMode, int cardNum, int autoDaubCardNum, bool autoDaubBought,
                                           const std::vector<bool>& autoDaubFlags, const ApiResponse& reply) {
    // There is no cleanup before this, so `showScreen` itself removes the old screen, after the
    // room has been added.
    WaitingRoomLayer_i* room = WaitingRoomLayer_i::create();
    showScreen(room);
    if (!room)
        return;
    // The room takes the reply as if it had sent the purchase itself, so the details of the cards
    // must be in place first.
    room->setWithBoughtCard(gameMode, cardNum, autoDaubCardNum, autoDaubBought, autoDaubFlags);
    room->buyCardCallback(reply);
}

void MainScene::goToGame(CardMode mode, int cards, const std::vector<int>& drawOrder, int autoDaubCards,
                         const std::vector<bool>& autoDaubFlags) {
    cleanupOnLayerChange();
    engine::Audio::preloadEffect("audio/human_sound/go.wav");
    InGameRoomViewLayer* game = InGameRoomViewLayer::create(mode, cards, autoDaubCards, autoDaubFlags);
    // The order of the balls is handed over before the game enters the scene.
    if (game)
        game->setDrawBallNumberList(drawOrder);
    showScreen(game);
    setGamePlayed(true);
}

void MainScene::goToTreasuresCollection() {
    cleanupOnLayerChange();
    showScreen(TreasuresCollectionLayer::create());
}
