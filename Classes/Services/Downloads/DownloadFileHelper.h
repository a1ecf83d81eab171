#pragma once

#include "Services/Downloads/ResourceDownloaderRunnable.h"
#include "Services/Server/ApiRequest.h"

namespace ktthread {
class CServerAPITask;
}

/// Sees one data file through: download, unpacking, its SQL script, and the report to the screen that asked.
class DownloadFileHelper final : public ResourceDownloaderRunnableDelegate {
public:
    static void start(const ApiRequest& request, CallbackTarget target, ApiCallback success, ApiCallback error,
                      ApiCallback progress);

    ~DownloadFileHelper() override;

    void OnFinish(bool success) override;

private:
    DownloadFileHelper() = default;

    [[nodiscard]] bool install() const;

    ApiRequest::Download _download;
    std::string _temporaryPath;
    std::shared_ptr<ktthread::CServerAPITask> _report;
};
