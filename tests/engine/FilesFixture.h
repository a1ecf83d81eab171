#pragma once

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

/// A fresh folder as resource root, and the errors logged meanwhile. An error that a test does not take fails it.
class FilesFixture : public testing::Test {
protected:
    FilesFixture() {
        folder = testing::TempDir() + "merrowdale-XXXXXX";
        folder = std::string(mkdtemp(folder.data())) + '/';
        engine::FileUtils::setResourceRoot(folder);
        engine::FileUtils::setResourceFolder("");
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Info)
                _errors.push_back(line);
        });
    }

    ~FilesFixture() override {
        engine::setLogSink({});
        EXPECT_THAT(_errors, testing::IsEmpty());
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& name, std::string_view bytes) const {
        ASSERT_TRUE(engine::FileUtils::writeAtomically(folder + name, bytes));
    }

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    std::string folder;

private:
    std::vector<std::string> _errors;
};
