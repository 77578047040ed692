#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

// A folder of fixture files made once per machine and shared by the test processes (ctest runs each case in
// its own process). The set is built in a private folder and renamed into place, so processes racing to
// build it never see half a set. Bump the name when the recipe changes.
class FixtureFolder {
public:
    static std::filesystem::path Get(const std::string& name, const std::function<void(FixtureFolder&)>& build) {
        namespace fs = std::filesystem;
        fs::path final = fs::temp_directory_path() / name;
        if (fs::exists(final / "done")) return final;
        fs::path work = final;
        work += ".tmp" + std::to_string(::getpid());
        fs::remove_all(work);
        fs::create_directories(work);
        FixtureFolder folder(work);
        build(folder);
        std::ofstream(work / "done");
        std::error_code ec;
        fs::rename(work, final, ec);
        if (ec) fs::remove_all(work);  // another process won the race
        return final;
    }

    const std::filesystem::path& Path() const { return work_; }

    // Runs the ffmpeg command line with `args`, writing `out` in the folder.
    void Ffmpeg(const std::string& args, const std::string& out) const {
        std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + (work_ / out).string() + "'";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("fixture command failed: " + cmd);
    }
    // Writes the first `fraction` of file `from` as `to`.
    void Cut(const std::string& from, const std::string& to, double fraction) const {
        std::ifstream in(work_ / from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(work_ / to, std::ios::binary) << bytes.substr(0, static_cast<size_t>(bytes.size() * fraction));
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(work_ / name) << text; }

private:
    explicit FixtureFolder(std::filesystem::path work) : work_(std::move(work)) {}
    std::filesystem::path work_;
};

}  // namespace testsupport
