#include "MainScene.h"

#include "CCExtensions/MediaUtils.h"
#include "GameLayer.h"
#include "Services/Bridges/SystemUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/audio/Audio.h"

void MainScene::goToLoading() {
    UserUtils::setPlayerToken("");
    cleanupOnLayerChange();
}

void MainScene::goToDownload() {
    goToDownloadWithFiles(Json::arrayValue);
}

void MainScene::goToDownloadWithFiles(const Json::Value& /*files*/) {
    cleanupOnLayerChange();
    SystemUtils::setBGImageByName("startup/common/bg.png");
    UserUtils::setPlayerToken("");
}

void MainScene::goToPlayMethod() {
    cleanupOnLayerChange();
    UserUtils::setPlayerToken("");
    UserUtils::relockAllSecretRooms();
}

void MainScene::goToHome() {
    openHome(false);
}

void MainScene::goToHomeFromWaitingRoom() {
    openHome(true);
}

void MainScene::openHome(bool /*fromWaitingRoom*/) {
    MediaUtils::playBgm("outside_rooms.mp3");
    cleanupOnLayerChange();
}

void MainScene::goToWaitingRoom() {
    cleanupOnLayerChange();
}

void MainScene::goToWaitingRoomWithBuycard(CardMode /*gameMode*/, int /*cardNum*/, int /*autoDaubCardNum*/,
                                           bool /*autoDaubBought*/, const std::vector<bool>& /*autoDaubFlags*/,
                                           const ApiResponse& /*reply*/) {
    cleanupOnLayerChange();
}

void MainScene::goToGame(CardMode /*mode*/, int /*cards*/, const std::vector<int>& /*drawOrder*/, int /*autoDaubCards*/,
                         const std::vector<bool>& /*autoDaubFlags*/) {
    cleanupOnLayerChange();
    engine::Audio::preloadEffect("audio/human_sound/go.wav");
    setGamePlayed(true);
}

void MainScene::goToTreasuresCollection() {
    cleanupOnLayerChange();
}
