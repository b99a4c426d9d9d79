// Per-test scratch folder: each test runs in a fresh working directory named
// after it, so Error.log, settings and data files never leak between tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ErrorLog.h"

namespace testsupport {

class ScratchDir {
public:
    ScratchDir()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        previous = std::filesystem::current_path();
        // One folder per test process, so two runs of the suite at once keep apart.
        path = std::filesystem::temp_directory_path() / ("voidarc-tests-" + std::to_string(getpid())) / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
        // Each test starts with a log of its own: messages an earlier test wrote are new again.
        forgetLoggedErrors();
    }
    ~ScratchDir() { std::filesystem::current_path(previous); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& getPath() const { return path; }

    // Writes a text file relative to the scratch folder, creating its folders.
    void write(const std::string& relative, const std::string& contents) const
    {
        std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << contents;
    }

    std::string read(const std::string& relative) const
    {
        std::ifstream in(path / relative, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // The messages of Error.log, stamps removed.
    std::vector<std::string> logMessages() const
    {
        std::vector<std::string> messages;
        std::ifstream in(path / "Error.log");
        std::string line;
        while (std::getline(in, line)) {
            const auto separator = line.find(" - ");
            messages.push_back(separator == std::string::npos ? line : line.substr(separator + 3));
        }
        return messages;
    }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

} // namespace testsupport
