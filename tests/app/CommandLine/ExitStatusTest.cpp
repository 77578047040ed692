#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;  // the exit status; -1 when the run did not exit by itself (a signal, an abort)
    std::string output;
};

// Runs `program` with `args` through the shell, capturing its standard output and error.
Outcome RunProgram(const fs::path& program, const std::string& args) {
    std::string command = "'" + program.string() + "' " + args + " 2>&1";
    Outcome out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
    int raw = ::pclose(pipe);
    if (WIFEXITED(raw)) out.status = WEXITSTATUS(raw);
    return out;
}

// A copy of the executable in a folder of its own (settings.json is read beside it), removed afterwards.
struct ExecutableCopy {
    fs::path dir = fs::path(BERRYLAND_BUILD_DIR) / ("exit-status-" + std::to_string(::getpid()));
    fs::path program = dir / "berryland";

    ExecutableCopy() {
        fs::create_directories(dir);
        std::error_code ec;
        fs::create_hard_link(fs::path(BERRYLAND_BUILD_DIR) / "berryland", program, ec);
        if (ec) fs::copy_file(fs::path(BERRYLAND_BUILD_DIR) / "berryland", program);
    }
    ~ExecutableCopy() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

}  // namespace

// Help is no error; a wrong flag, a settings.json that is a folder and a screenshot that cannot be written
// each end the run with a message naming the problem and a status, never with an abort.
TEST(ExitStatus, HelpAndBadInputEndWithAMessageAndAStatus) {
    ExecutableCopy exe;
    fs::path data = exe.dir / "data";
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    const std::string dataFlag = "--data-dir '" + data.string() + "' ";
    for (const Case& c : {Case{"--help", 0, "usage: berryland"}, Case{"-h", 0, "usage: berryland"},
                          Case{"--bogus", 2, "unknown flag \"--bogus\""},
                          Case{"--headless --screenshot /nonexistent-folder/shot.png", 2, "/nonexistent-folder"},
                          Case{"--headless --screenshot /", 2, "is a folder"}}) {
        SCOPED_TRACE(c.args);
        Outcome out = RunProgram(exe.program, dataFlag + c.args);
        EXPECT_EQ(out.status, c.status) << out.output;
        EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
    }

    fs::create_directories(exe.dir / "settings.json");
    Outcome out = RunProgram(exe.program, dataFlag + "--headless --frames 1");
    EXPECT_EQ(out.status, 2) << out.output;
    EXPECT_NE(out.output.find("is a folder"), std::string::npos) << out.output;
}
