/*
 * Points the game's settings and file helpers at a temporary folder, then copies both packaged
 * databases there, so a test can change them without touching the built resources.
 */
#pragma once

#include "Services/Database/DBHelper.h"
#include "Services/Settings.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/JavaHost.h"
#include "tests/support/TempFolder.h"

namespace test {

/// A fresh data folder that the services use, with the packaged databases in place.
class Installation final {
public:
    Installation() {
        Settings::current().dataFolder = folder.path();
        engine::FileUtils::setWritableFolder(folder / "files");
        engine::FileUtils::setResourceRoot(JavaHost::builtResources());
        // copy_file does not create missing folders, so this one must exist before the databases
        // are copied.
        std::filesystem::create_directory(folder / "assets");
        for (const auto database : {Database::DBType::Game, Database::DBType::User}) {
            const std::filesystem::path path = DBHelper::path(database);
            std::filesystem::copy_file(JavaHost::builtResources() / path.filename(), path);
        }
    }

    TempFolder folder;
};

} // namespace test
