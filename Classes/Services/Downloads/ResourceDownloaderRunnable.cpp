#include "Services/Downloads/ResourceDownloaderRunnable.h"

#include "Services/Server/GLDispatcher.h"
#include "Services/Server/HttpRequest.h"
#include "engine/core/Workers.h"
#include "engine/storage/FileUtils.h"

struct ResourceDownloaderRunnable::ProgressListener {
    CallbackTarget target;
    ApiCallback callback;
    double lastReceived = -1; ///< The worker's alone.
};

ResourceDownloaderRunnable::ResourceDownloaderRunnable(std::string url, std::string targetPath, Delegate delegate,
                                                       CallbackTarget progressTarget, ApiCallback progress)
    : _url(std::move(url)), _targetPath(std::move(targetPath)), _delegate(std::move(delegate)) {
    if (progress)
        _listener = std::make_shared<ProgressListener>(ProgressListener{progressTarget, std::move(progress)});
}

void ResourceDownloaderRunnable::RunAsync() && {
    engine::Workers::start([download = std::move(*this)]() mutable { download.run(); });
}

void ResourceDownloaderRunnable::run() {
    GameUtils::HttpRequest http;
    http.setUrl(_url);
    const auto bytes = http.DownloadData([this](double total, double received) { reportProgress(total, received); });
    const bool success = http.succeeded() && engine::FileUtils::writeAtomically(_targetPath, bytes);

    // The listener goes along so that the GL thread is the one to free whatever its callback holds.
    ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(
        [success, delegate = std::move(_delegate), listener = std::move(_listener)] {
            if (delegate)
                delegate->OnFinish(success);
        });
}

void ResourceDownloaderRunnable::reportProgress(double total, double received) {
    // libcurl also reports while nothing happens, and each report would hold up the replies behind it for a frame.
    if (!_listener || std::exchange(_listener->lastReceived, received) == received)
        return;
    ktthread::GLDispatcher::sharedGLDispatcher()->AddTask([total, received, listener = _listener] {
        ApiResponse report;
        report.progress = total > 0 ? static_cast<float>(received / total) : 0;
        listener->target.deliver([&] { listener->callback(report); });
    });
}
