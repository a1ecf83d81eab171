/*
 * Brings the ad media folder up to an announced version by fetching one difference pack, unpacking
 * it and storing the version reached. updateWithMediaVersion raises _currentVersion before the
 * download starts, and OnFinish lowers it again if the download or the unpacking fails. The stored
 * number changes only in OnFinish, so a run that ends midway starts again from the old one.
 */
#include "Services/Downloads/AdResourceDownloader.h"

#include "Services/Downloads/Archive.h"
#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

using engine::FileUtils;
using engine::KeyValueStore;

namespace {
constexpr auto VersionKey = "__media_version__";
}

AdResourceDownloader::AdResourceDownloader()
    : _currentVersion(KeyValueStore::shared().getInt(VersionKey, 0)),
      _unpackFolder(FileUtils::writableFolder() + "ads_media"),
      _archivePath(FileUtils::writableFolder() + "medias.zip") {}

AdResourceDownloader* AdResourceDownloader::sharedDownloader() {
    // shared_from_this in downloadMedia needs a shared_ptr as owner, and make_shared cannot reach
    // the private constructor.
    static const std::shared_ptr<AdResourceDownloader> instance(new AdResourceDownloader());
    return instance.get();
}

void AdResourceDownloader::verifyAdResource() {
    sharedDownloader()->resetMediaVersion();
}

void AdResourceDownloader::updateWithMediaVersion(int version) {
    // A version announced during a download is not noted: the first reply after it fetches the rest, so that no
    // difference pack is ever skipped.
    if (_busy || version <= _currentVersion)
        return;
    engine::log("AdResourceDownloader::updateWithMediaVersion - From Vesrion = %d, To Version = %d", _currentVersion,
                version);
    // With 3 held and 5 announced, this leaves _currentVersion at 5 and asks for the pack from 3
    // to 5.
    downloadMedia(std::exchange(_currentVersion, version), version);
}

void AdResourceDownloader::resetMediaVersion() {
    _currentVersion = 0;
}

void AdResourceDownloader::updateMediaVersion(int version) {
    KeyValueStore::shared().setInt(VersionKey, version);
    KeyValueStore::shared().flush();
}

void AdResourceDownloader::downloadMedia(int from, int to) {
    if (std::exchange(_busy, true))
        return;
    _fromVersion = from;
    _toVersion = to;
    const auto url = fmt::format("{}/data/respack/adsres/{}/{}/medias.zip", Settings::current().gameServer, to, from);
    engine::log("AdResourceDownloader::downloadMedia - Resource URL = %s", url);
    ResourceDownloaderRunnable(url, _archivePath, shared_from_this()).RunAsync();
}

void AdResourceDownloader::OnFinish(bool success) {
    _busy = false;
    if (!success) {
        engine::log("Ad Media Resource Download Fail for m_mediaVersion: upgrade from %d", _fromVersion);
        // The smaller value keeps a reset made during the download: 5 and 3 give 3, but 0 after a
        // reset stays 0.
        _currentVersion = std::min(_currentVersion, _fromVersion);
        return;
    }

    engine::log("AdResourceDownloader::OnFinish - Donwload to location = %s", _archivePath);
    const auto archive = FileUtils::readQuietly(_archivePath);
    if (archive && unpackArchive(*archive, _unpackFolder)) {
        // _currentVersion is left alone here, so a reset made meanwhile still makes the next reply
        // fetch everything.
        updateMediaVersion(_toVersion);
        engine::log("Ad Media Resource Download Success, Upgrade to %d", _toVersion);
    } else {
        engine::log("AdResourceDownloader::OnFinish - Fail to media file in location = %s", _archivePath);
        _currentVersion = std::min(_currentVersion, _fromVersion);
        updateMediaVersion(_fromVersion);
    }
    removeDownload(_archivePath);
}
