#pragma once

#include "Services/Server/ApiResponse.h"
#include "Services/Server/CallbackRegistry.h"

#include <memory>
#include <string>

class ResourceDownloaderRunnableDelegate {
public:
    virtual ~ResourceDownloaderRunnableDelegate() = default;
    /// Called on the GL thread.
    virtual void OnFinish(bool success) = 0;
};

/// Fetches one address into one file on a worker, without a time-out or a retry.
class ResourceDownloaderRunnable final {
public:
    using Delegate = std::shared_ptr<ResourceDownloaderRunnableDelegate>;

    ResourceDownloaderRunnable(std::string url, std::string targetPath, Delegate delegate,
                               CallbackTarget progressTarget = {}, ApiCallback progress = {});

    /// Hands everything to the worker.
    void RunAsync() &&;

private:
    struct ProgressListener;

    void run();
    void reportProgress(double total, double received);

    std::string _url;
    std::string _targetPath;
    Delegate _delegate;
    std::shared_ptr<ProgressListener> _listener;
};
