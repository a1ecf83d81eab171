/*
 * Downloads one file to a temporary path, installs it and reports the outcome through a task on
 * the GL dispatcher. The downloader holds the helper by shared_ptr, so the helper lives until
 * OnFinish has run, and its destructor then removes the temporary file.
 */
#include "Services/Downloads/DownloadFileHelper.h"

#include "Services/Database/DBHelper.h"
#include "Services/Downloads/Archive.h"
#include "Services/Server/CServerAPITask.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <Poco/String.h>

#include <cstdlib>
#include <unistd.h>

using engine::FileUtils;

namespace {

/// Empty when the file cannot be created.
std::string createTemporaryFile() {
    std::string path = FileUtils::writableFolder() + "download-XXXXXX";
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0)
        return {};
    // Only the name is needed; the empty file stays behind and keeps it reserved.
    close(descriptor);
    return path;
}

/// The script may be named with or without the writable folder in front.
std::optional<std::string> scriptPath(std::string sqlFile) {
    const std::string folder = FileUtils::writableFolder();
    if (sqlFile.starts_with(folder))
        sqlFile.erase(0, folder.size());
    return FileUtils::pathInside(folder, sqlFile);
}

} // namespace

void DownloadFileHelper::start(const ApiRequest& request, CallbackTarget target, ApiCallback success, ApiCallback error,
                               ApiCallback progress) {
    std::shared_ptr<DownloadFileHelper> helper(new DownloadFileHelper());
    helper->_download = request.download;
    helper->_report = std::make_shared<ktthread::CServerAPITask>(target, std::move(success), std::move(error));
    // A local copy, because the helper is moved away in the same call that takes the path.
    const std::string path = helper->_temporaryPath = createTemporaryFile();
    if (path.empty())
        helper->OnFinish(false);
    else
        ResourceDownloaderRunnable(request.download.fileUrl, path, std::move(helper), target, std::move(progress))
            .RunAsync();
}

DownloadFileHelper::~DownloadFileHelper() {
    removeDownload(_temporaryPath);
}

void DownloadFileHelper::OnFinish(bool success) {
    ApiResponse response;
    response.suc = success && install() ? ApiResponse::Success : ApiResponse::NoReply;
    response.fileUrl = _download.fileUrl;
    _report->setResponse(std::move(response));
    // The report is moved out, so OnFinish may run only once per helper.
    ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(std::move(_report));
}

bool DownloadFileHelper::install() const {
    const auto script = scriptPath(_download.sqlFile);
    // An empty name means no script; a refused one stops here, before the archive is unpacked.
    if (!_download.sqlFile.empty() && !script)
        return false;

    const auto bytes = FileUtils::readQuietly(_temporaryPath);
    if (!bytes) {
        engine::log("DownloadFileHelper::OnFinish - Fail to media file in location = %s", _temporaryPath);
        return false;
    }
    if (Poco::toLower(_download.fileUrl).ends_with(".zip") && !unpackArchive(*bytes, FileUtils::writableFolder()))
        return false;
    // The script runs after unpacking because it may have come out of the archive.
    return _download.sqlFile.empty() ||
           DBHelper::getInstance()->initData(Database::DBDataType::SqlScript, true, *script);
}
