#include "Startup/DownloadLayer.h"
#include "SceneNodes.h"

#include "Popup/Common/ConnectionErrorPopupLayer.h"
#include "Services/Database/DataUtils.h"
#include "Services/Database/UpdateUtils.h"
#include "Services/Downloads/RoomDownloader.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

enum RootTag { StatusTag = 1, BusyBarTag = 2 };

constexpr float betweenSteps = 0.1F;

/// Types 1 and 2 are art, which has downloaders of its own.
bool isDataFile(const MediaFile& file) {
    return file.type != 1 && file.type != 2;
}

} // namespace

bool DownloadLayer::init() {
    if (!initTitle())
        return false;
    engine::log("DownloadLayer");
    setChildVisible(getCCBLayer(), StatusTag, true);
    setChildVisible(getCCBLayer(), BusyBarTag, true);
    post(ApiRequest().getInfo("res_med_item_list", jsonObject({{"frm", UpdateUtils::getDataVersion().medVer}})),
         &DownloadLayer::apiCallback, &DownloadLayer::apiErrorCallback);
    return true;
}

void DownloadLayer::addDownLoadFiles(const std::vector<MediaFile>& files) {
    _extraFiles.insert(_extraFiles.end(), files.begin(), files.end());
}

void DownloadLayer::apiCallback(const ApiResponse& reply) {
    engine::log("DownloadLayer::apiCallback");
    // Taking a reply without its list for "nothing to fetch" would skip this version's files for good.
    if (!reply.hasInfo())
        return apiErrorCallback(reply);
    _mediaVersion = reply.med_ver;
    for (const MediaFile& file : readMediaFiles(reply)) {
        if (isDataFile(file) && !UserUtils::getFileDownloadedFlag(_mediaVersion, file.url))
            _downLoadFiles.push_back(file);
    }
    std::ranges::stable_sort(_downLoadFiles, {}, &MediaFile::id);
    scheduleOnce(&DownloadLayer::startDownLoad, betweenSteps);
}

void DownloadLayer::startDownLoad() {
    engine::log("DownloadLayer::startDownLoad _downLoadFiles.size() :%d", _downLoadFiles.size());
    updateDownloadLabel("Loading...");
    _progress = 0;
    if (_downLoadFiles.empty())
        return scheduleOnce(&DownloadLayer::dataCheck, 2);

    const MediaFile& file = _downLoadFiles.front();
    ApiRequest request;
    request.download.fileUrl = file.url.ends_with(".zip") ? packUrlForContentScale(file.url) : file.url;
    if (!file.sqlPath.empty()) {
        const auto script = FileUtils::pathInside(FileUtils::writableFolder(), file.sqlPath);
        if (!script)
            return showFailure();
        request.download.sqlFile = *script;
    }
    ServerAPIUtils::downloadFile(request, callbackAllowedObjects(), replyTo(&DownloadLayer::downloadCallback),
                                 replyTo(&DownloadLayer::downloadErrorCallback),
                                 replyTo(&DownloadLayer::downloadProcessing));
}

void DownloadLayer::downloadCallback(const ApiResponse& reply) {
    engine::log("DownloadLayer::downloadCallback %s", reply.fileUrl);
    if (!_roomImagePhase)
        UserUtils::setFileDownloadedFlag(_mediaVersion, _downLoadFiles.front().url);
    _downLoadFiles.pop_front();
    scheduleOnce(&DownloadLayer::startDownLoad, betweenSteps);
}

void DownloadLayer::dataCheck() {
    engine::log("DownloadLayer::dataCheck");
    _downLoadFiles = std::exchange(_extraFiles, {});
    if (!_downLoadFiles.empty())
        return startDownLoad();
    if (!_roomImagePhase)
        return scheduleOnce(&DownloadLayer::roomImageCheck, betweenSteps);
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeAllFrames();
    goToPlayMethod();
}

void DownloadLayer::roomImageCheck() {
    engine::log("DownloadLayer::roomImageCheck");
    _roomImagePhase = true;
    DataUtils::roomImageCheck();
    startDownLoad();
}

void DownloadLayer::goToPlayMethod() const {
    engine::log("DownloadLayer::goToPlayMethod");
    UpdateUtils::updateMedVersion(_mediaVersion);
    leaveForPlayMethod();
}

void DownloadLayer::apiErrorCallback(const ApiResponse& /*reply*/) {
    engine::log("DownloadLayer::apiErrorCallback");
    showFailure();
}

void DownloadLayer::downloadErrorCallback(const ApiResponse& /*reply*/) {
    engine::log("DownloadLayer::downloadErrorCallback");
    showFailure();
}

void DownloadLayer::showFailure() {
    updateDownloadLabel("Download failed!");
    openPopup(ConnectionErrorPopupLayer::create(false, true, ConnectPage::Loading), this, 0, this);
}

void DownloadLayer::updateDownloadLabel(const std::string& text) {
    setChildText(getCCBLayer(), StatusTag, text);
}
