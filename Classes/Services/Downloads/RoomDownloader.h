#pragma once

#include <mutex>
#include <set>
#include <string>

/// Fetches the art packs of rooms and unpacks them into the writable folder.
class RoomDownloader final {
public:
    [[nodiscard]] static RoomDownloader* sharedDownloader();

    /// Takes the pack's address without the suffix for the screen's resolution.
    void addRoomToDownload(const std::string& url);
    /// Does nothing while that file is already on its way.
    void downloadRoom(const std::string& fileName, const std::string& url);

private:
    class Pack;

    RoomDownloader() = default;

    std::mutex _mutex;
    std::set<std::string> _running;
};

/// Puts "_sd" or "_hd", by the content scale, in front of a closing ".zip". Empty for any other address.
[[nodiscard]] std::string packUrlForContentScale(const std::string& url);
