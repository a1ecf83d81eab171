#pragma once

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

/// A fresh folder as resource root, and the errors logged meanwhile. An error that a test does not take fails it.
class FilesFixture : public testing::Test {
protected:
    FilesFixture() {
        folder = _temporary / "";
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
    }

    void write(const std::string& name, std::string_view bytes) const {
        ASSERT_TRUE(engine::FileUtils::writeAtomically(folder + name, bytes));
    }

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    std::string folder;

private:
    test::TempFolder _temporary;
    std::vector<std::string> _errors;
};
