#include "Startup/LoadingLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "MainScene.h"
#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/Downloads/RoomDownloader.h"
#include "Services/PlayerState/ShopPackageDataUtils.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/PlayerState/Utils.h"
#include "Services/Replies/Catalogue.h"
#include "Services/Replies/RoomStatusList.h"
#include "Services/Replies/Tips.h"
#include "Services/Settings.h"
#include "StackZ.h"
#include "Startup/ProgressBar.h"
#include "Startup/VersionUpdatePopupLayer.h"
#include "engine/core/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/BitmapLabel.h"

#include <fmt/format.h>

#include <charconv>

using namespace engine;

namespace {

enum ZOrder { BarZ = 2, PercentageZ = 3 };
enum UpdateKind { OptionalUpdate = 0, ForcedUpdate = 1 };

constexpr const char* font = "ag_book_32_o2_blue.fnt";

} // namespace

bool LoadingLayer::init() {
    if (!initTitle())
        return false;
    _progressBar = ProgressBar::createWithFileName("loading.png", 219, 18);
    _percentageLabel = BitmapLabel::create("0%", font);
    Label* status = BitmapLabel::create("Connecting to Server ...", font);
    if (!_progressBar || !_percentageLabel || !status)
        return false;

    _progressBar->setPosition(_progressBarSprite->getPosition() + Vec2(2, 0));
    addChild(_progressBar, BarZ);
    status->setPosition(284, 63);
    addChild(status);
    _percentageLabel->setPosition(_progressLabel->getPosition());
    addChild(_percentageLabel, PercentageZ);

    // The bar shows time passing, not progress.
    _progressBar->setPercentageWithDiffTransition(60, 100, 2);
    schedule(&LoadingLayer::updatePercentage);
    scheduleOnce(&LoadingLayer::checkServerVersionForUpdate, 0.5F);
    return true;
}

void LoadingLayer::updatePercentage() {
    _percentageLabel->setString(percentageText(_progressBar->getPercentage()));
}

std::string LoadingLayer::percentageText(float percentage) {
    return fmt::format("{}%", static_cast<int>(percentage));
}

void LoadingLayer::checkServerVersionForUpdate() {
    // A catalogue that cannot be read cannot be rewritten either, so a damaged one is deployed anew as well.
    const std::string version = UpdateUtils::getAppVersion();
    if (UserUtils::getDBSchemaVersion() != version || UpdateUtils::getDataVersion().dataVer < 0) {
        ShopPackageDataUtils::setNeedRefreshCacheOnForPromotion();
        // The files downloaded into the old catalogue are fetched and run again. They are forgotten before it is
        // replaced, so that no mark names what the new one lacks wherever the game stops: until the deployment
        // succeeds, every launch deploys again.
        UserUtils::clearFileDownloadedFlags();
        if (!DataUtils::initDB() || !DataUtils::initUserDB())
            return showUpdateVersionPopup(false);
        UserUtils::setDBSchemaVersion(version);
    }
    post(ApiRequest()
             .getInfo("client_info", jsonObject({{"ver", UpdateUtils::getClientVersion()}}))
             .getInfo("room_status"),
         &LoadingLayer::apiCallback, &LoadingLayer::apiErrorCallback);
}

void LoadingLayer::apiCallback(const ApiResponse& reply) {
    const std::optional<ClientInfo> clientInfo = readClientInfo(reply);
    if (!reply.succeeded() || !clientInfo)
        return apiErrorCallback(reply);
    if (!checkAppVersion(*clientInfo))
        return showUpdateVersionPopup(false);

    const DataVersion local = UpdateUtils::getDataVersion();
    _dataUpdateDue = local.dataVer < reply.data_ver;
    _itemUpdateDue = local.itemVer < reply.item_ver;
    _mediaUpdateDue = local.medVer < reply.med_ver;
    for (const RoomStatusEntry& room : readRoomStatusList(reply)) {
        if (room.medVer > 1)
            _roomPacks.push_back({room.rid, room.medVer});
    }
    initRequiredData();
}

bool LoadingLayer::checkAppVersion(const ClientInfo& clientInfo) {
    if (getVersionArray(UpdateUtils::getClientVersion()) >= getVersionArray(clientInfo.asVer))
        return true;
    Keys::latestAppSize.set(clientInfo.asSize);
    Keys::latestAppVersion.set(clientInfo.asVer);
    Keys::latestAppUrl.set(clientInfo.asLink.value_or(Settings::current().storeLink));
    _optionalUpdate = clientInfo.update == OptionalUpdate;
    return clientInfo.update != ForcedUpdate;
}

std::array<int, 3> LoadingLayer::getVersionArray(const std::string& text) {
    std::array<int, 3> numbers{};
    const std::vector<std::string> parts = MobileGame::Utils::explode(".", text);
    for (std::size_t index = 0; index < std::min(parts.size(), numbers.size()); ++index)
        std::from_chars(parts[index].data(), parts[index].data() + parts[index].size(), numbers[index]);
    return numbers;
}

void LoadingLayer::initRequiredData() {
    MediaUtils::playBgm("outside_rooms.mp3");
    if (_dataUpdateDue || _itemUpdateDue)
        updateGameData();
    else
        goToNextStep();
}

void LoadingLayer::updateGameData() {
    ApiRequest request = ApiRequest().getInfo("news_tips");
    if (_dataUpdateDue) {
        for (const char* list : {"lvl_list", "room_list", "collection_list", "trophy_list", "achievement_list"})
            request.getInfo(list, Json::nullValue);
    }
    if (_itemUpdateDue)
        request.getInfo("shop_item_list", Json::nullValue).getInfo("item_list", Json::nullValue);
    post(request, &LoadingLayer::updateGameDataCallback, &LoadingLayer::apiErrorCallback);
}

void LoadingLayer::updateGameDataCallback(const ApiResponse& reply) {
    // Without its lists the reply would store an empty catalogue under the new version, for good.
    if (!reply.succeeded() || !reply.hasInfo())
        return apiErrorCallback(reply);
    FileUtils::writeAtomically(FileUtils::writableFolder() + "tips.txt", tipsDocumentOf(reply));

    const CatalogueLists lists = readCatalogueLists(reply);
    if (_dataUpdateDue && !UpdateUtils::updateGameData(reply.data_ver, lists.levels, lists.rooms, lists.collections,
                                                       lists.trophies, lists.achievements))
        return apiErrorCallback(reply);
    if (_itemUpdateDue) {
        if (!UpdateUtils::updateGameItem(reply.item_ver, lists.shopItems, lists.items))
            return apiErrorCallback(reply);
        using enum ShopPackageDataUtils::PackageType;
        ShopPackageDataUtils::setLastUpdateTs(CurrencyShop, Clock::nowSeconds());
        ShopPackageDataUtils::setLastUpdateTs(Treasure, Clock::nowSeconds());
    }
    goToNextStep();
}

void LoadingLayer::goToNextStep() {
    if (_optionalUpdate)
        return showUpdateVersionPopup(true);
    queueMissingRoomPacks();
    if (_mediaUpdateDue)
        return runAfter(0.3F, [] { mainScene()->goToDownload(); });
    _progressBar->stopAllActions();
    _progressBar->setPercentageWithDiffTransition(1, 100, 0.01F);
    runAfter(1, leaveForPlayMethod);
}

void LoadingLayer::queueMissingRoomPacks() const {
    for (const auto& [roomId, version] : _roomPacks) {
        const std::string folder = fmt::format("{}/{}", DataUtils::roomFolder(roomId), version);
        if (!DataUtils::checkFilesExistsFromList(folder, folder + "/file_list.txt"))
            RoomDownloader::sharedDownloader()->addRoomToDownload(fmt::format(
                "{}/data/respack/itemres/room/{}_v{}.zip", Settings::current().gameServer, roomId, version));
    }
}

void LoadingLayer::apiErrorCallback(const ApiResponse& /*reply*/) {
    openPopup(ConnectionErrorPopupLayer::create(false, ConnectPage::Loading), this, MessageZ);
}

void LoadingLayer::showUpdateVersionPopup(bool withClose) {
    if (auto* popup = openPopup(VersionUpdatePopupLayer::create(), this, UpdateOfferZ, this))
        popup->setCloseButtonVisible(withClose);
}
