#include "Services/Downloads/RoomDownloader.h"

#include "Services/Downloads/Archive.h"
#include "Services/Downloads/ResourceDownloaderRunnable.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

using engine::FileUtils;

/// One running download, which knows its own file.
class RoomDownloader::Pack final : public ResourceDownloaderRunnableDelegate {
public:
    Pack(RoomDownloader& owner, std::string path) : _owner(owner), _path(std::move(path)) {}

    void OnFinish(bool success) override {
        if (success) {
            // The next check of the room's file list asks for a pack that failed again.
            const auto archive = FileUtils::readQuietly(_path);
            if (!archive || !unpackArchive(*archive, FileUtils::writableFolder()))
                engine::log("RoomDownloader::OnFinish - Cannot unpack %s", _path);
            removeDownload(_path);
        }
        const std::lock_guard lock(_owner._mutex);
        _owner._running.erase(_path);
    }

private:
    RoomDownloader& _owner;
    std::string _path;
};

RoomDownloader* RoomDownloader::sharedDownloader() {
    static RoomDownloader instance;
    return &instance;
}

void RoomDownloader::addRoomToDownload(const std::string& url) {
    downloadRoom(url.substr(url.rfind('/') + 1), packUrlForContentScale(url));
}

void RoomDownloader::downloadRoom(const std::string& fileName, const std::string& url) {
    const auto path = FileUtils::pathInside(FileUtils::writableFolder(), fileName);
    const std::lock_guard lock(_mutex);
    // A pack already on its way is not fetched again: both downloads would write the one file, and the first to end
    // would unpack it while the other is still writing, and then delete it under the other.
    if (path && _running.insert(*path).second)
        ResourceDownloaderRunnable(url, *path, std::make_shared<Pack>(*this, *path)).RunAsync();
}

std::string packUrlForContentScale(const std::string& url) {
    constexpr std::string_view Ending = ".zip";
    if (!url.ends_with(Ending))
        return {};
    const bool standard = engine::Director::shared().getContentScaleFactor() == 1;
    return std::string(url).insert(url.size() - Ending.size(), standard ? "_sd" : "_hd");
}
