/*
 * Checks how files and folders are read: where relative paths lead, and what comes back when there
 * is nothing to read.
 */
#include "kit/core/Files.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

TEST(Files, TheDataFolderIsFoundFromAnyWorkingDirectory) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    EXPECT_THAT(ofBufferFromFile("shader/mix.frag").getText(), testing::HasSubstr("masktex"));
    // The working directory belongs to the whole process, so later tests would otherwise start
    // from the root.
    std::filesystem::current_path(before);
}

TEST(Files, WhatIsNotARegularFileReadsAsEmptyWithoutBlocking) {
    const TempFolder folder;
    // A plain open for reading would hang here, as nobody writes to the pipe.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder / "pipe", folder / "missing", folder.path()}) {
        EXPECT_EQ(ofBufferFromFile(path).size(), 0U) << path;
    }
}

TEST(Files, AFolderThatCannotBeListedIsReportedAndEmpty) {
    const TempFolder folder;
    const CapturedOutput output;
    ofDirectory listing;
    listing.open(folder / "gone");
    listing.listDir();
    EXPECT_EQ(listing.numFiles(), 0);
    EXPECT_THAT(output.err(), testing::StartsWith("[ error ] ofDirectory: "));
}
