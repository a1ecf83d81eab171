#pragma once

#include "Services/Downloads/ResourceDownloaderRunnable.h"

/// Keeps the promotion media in "ads_media" at the version that the server's replies announce. GL thread only.
class AdResourceDownloader final : public ResourceDownloaderRunnableDelegate,
                                   public std::enable_shared_from_this<AdResourceDownloader> {
public:
    [[nodiscard]] static AdResourceDownloader* sharedDownloader();
    /// For whoever finds media missing: the next reply fetches the whole pack again.
    static void verifyAdResource();

    void updateWithMediaVersion(int version);
    /// Forgets the version for this run only.
    void resetMediaVersion();
    /// Stores the version.
    void updateMediaVersion(int version);

    /// Fetches the difference between two versions, unless a download is running.
    void downloadMedia(int from, int to);
    void OnFinish(bool success) override;

private:
    AdResourceDownloader();

    int _currentVersion;
    int _fromVersion = 0;
    int _toVersion = 0;
    bool _busy = false;
    std::string _unpackFolder;
    std::string _archivePath;
};
