// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test {

class TempFolder {
public:
    // The process id keeps test programs running side by side apart. Two folders in one test would
    // get the same path, and the second would empty the first, so create one per test.
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("orvo-test-" + std::to_string(::getpid()) + "-" + CurrentTest())) {
        // An earlier process with the same id may have stopped before its destructor ran.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }

private:
    // gtest has no current test outside a running one, so the folder can only be made inside a
    // test or its fixture.
    static std::string CurrentTest() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->test_suite_name()) + "." + info->name();
    }

    std::filesystem::path path_;
};

// The whole file, or "" when it cannot be opened.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    // Replaces an existing file but creates no folders. The temporary stream closes at the end of
    // the statement, so a read right after sees the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace test
