#pragma once

#include "Services/Replies/MediaFiles.h"
#include "Startup/TitleLayer.h"

#include <deque>

/// Fetches the data files of a newer media version one by one, and then asks for the rooms' missing art.
class DownloadLayer final : public TitleLayer {
public:
    [[nodiscard]] static DownloadLayer* create() { return engine::make<DownloadLayer>(); }
    bool init() override;

    /// To be fetched after the server's.
    void addDownLoadFiles(const std::vector<MediaFile>& files);

private:
    void apiCallback(const ApiResponse& reply);
    void startDownLoad();
    void downloadProcessing(const ApiResponse& reply) { _progress = reply.progress; }
    void downloadCallback(const ApiResponse& reply);
    void dataCheck();
    void roomImageCheck();
    void goToPlayMethod() const;
    void apiErrorCallback(const ApiResponse& reply);
    void downloadErrorCallback(const ApiResponse& reply);
    void showFailure();
    void updateDownloadLabel(const std::string& text);

    std::deque<MediaFile> _downLoadFiles;
    std::deque<MediaFile> _extraFiles;
    int _mediaVersion = 0;
    bool _roomImagePhase = false;
    float _progress = 0;
};
