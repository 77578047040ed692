// Downloads over loopback against `curl` fetching the same files in the same run:
// - the 24 clips of one language through the storage service (every size, then every file: written to a
//   part file, size-checked, flushed to the disk and renamed), against one `curl` process given the 24 URLs,
//   which fetches them one after another over one kept connection and writes them without flushing. That is
//   the like-for-like reference: our process is already running and keeps its connection too, so a `curl`
//   process per file would add 24 process starts to curl's side only (reported for context as
//   curl_per_file_ms). The service's one-second wait for the loading view runs as 60 frames back to back,
//   as in a headless run. time_ratio = our time / curl's; the target is at most 1.2.
// - one 200 MB object through the file store against `curl -o`, with the growth of peak memory during the
//   store's download.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "engine/cloud/FileStore.h"
#include "engine/cloud/HttpBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "tests/app/support/ClipServiceFakes.h"
#include "tests/engine/cloud/LoopbackHttpServer.h"
#include "BuildPaths.h"

extern char** environ;

namespace {

constexpr size_t kSize = 200u << 20;

long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Runs curl with `args` after "-s -f"; its wall time in seconds, or -1 when it fails.
double RunCurlArgs(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"curl", "-s", "-f"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Seconds(start, end) : -1;
}

double RunCurl(const std::string& url, const std::string& out) { return RunCurlArgs({"-o", out, url}); }

namespace fs = std::filesystem;

fs::path FreshFolder(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string("berryland-bench-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The 24 clips of EN from the build's bucket behind a loopback server, in the bucket's layout.
struct ServedClips {
    testing_support::LoopbackHttpServer server;
    std::vector<std::string> stems;
    std::vector<std::string> urls;
    ServedClips() {
        const fs::path clips = fs::path(BERRYLAND_BUCKET_DIR) / "Android" / "EN";
        for (auto clip : app::ClipsLoader::LoadableClips()) {
            std::string stem(app::ToString(clip));
            std::string route = "/bucket/Android/EN/" + stem + "_EN.mp4";
            server.Serve(route, testing_support::LoopbackHttpServer::Route::File(clips / (stem + "_EN.mp4")));
            stems.push_back(stem);
            urls.push_back(server.Url(route));
        }
    }
};

}  // namespace

static void BM_Download24ClipsVsCurl(benchmark::State& state) {
    if (!fs::exists(fs::path(BERRYLAND_BUCKET_DIR) / "Android" / "EN" / "Fribi_1_EN.mp4")) {
        state.SkipWithError("content not built");
        return;
    }
    ServedClips served;
    engine::TestHost host;
    testing_support::FakeLanguage language;
    testing_support::FakeInternet internet;
    double ours = 0, curlOne = 0, curlEach = 0;
    for (auto _ : state) {
        fs::path curlFolder = FreshFolder("curl24");
        std::vector<std::string> args;
        for (size_t i = 0; i < served.urls.size(); ++i) {
            args.push_back("-o");
            args.push_back((curlFolder / (served.stems[i] + "_EN.mp4")).string());
            args.push_back(served.urls[i]);
        }
        double c = RunCurlArgs(args);
        fs::remove_all(curlFolder);
        curlFolder = FreshFolder("curl24each");
        double each = 0;
        for (size_t i = 0; i < served.urls.size() && each >= 0; ++i) {
            double one = RunCurl(served.urls[i], (curlFolder / (served.stems[i] + "_EN.mp4")).string());
            each = one < 0 ? -1 : each + one;
        }
        fs::remove_all(curlFolder);
        if (c < 0 || each < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        curlOne += c;
        curlEach += each;

        fs::path data = FreshFolder("clips24");
        app::FirebaseStorageService storage(language, internet,
                                            app::ClipServicesSettings{data, served.server.Url("/bucket"), ""});
        auto start = std::chrono::steady_clock::now();
        auto load = storage.LoadFilesToLocal(served.stems, true);
        while (!load.IsCompleted()) host.RunFrames(1);
        ours += Seconds(start, std::chrono::steady_clock::now());
        bool complete = load.GetResult();
        fs::remove_all(data);
        if (!complete) {
            state.SkipWithError("the clips did not all arrive");
            break;
        }
    }
    double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours * 1000.0 / n;
    state.counters["curl_ms"] = curlOne * 1000.0 / n;
    state.counters["curl_per_file_ms"] = curlEach * 1000.0 / n;
    state.counters["time_ratio"] = ours / curlOne;
}
BENCHMARK(BM_Download24ClipsVsCurl)->Iterations(30)->Unit(benchmark::kMillisecond);

static void BM_DownloadVsCurl(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("berryland-bench-dl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream f(dir / "source.mp4", std::ios::binary);
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 31 + i / 977);
        for (size_t n = 0; n < kSize / block.size(); ++n) f.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    testing_support::LoopbackHttpServer server;
    server.Serve("/bucket/Android/EN/Big_EN.mp4", testing_support::LoopbackHttpServer::Route::File(dir / "source.mp4"));
    const std::string url = server.Url("/bucket/Android/EN/Big_EN.mp4");

    engine::RealClock clock;
    engine::Runtime runtime(clock);
    engine::FileStore store(std::make_unique<engine::HttpBackend>(server.Url("/bucket")), runtime.Queue());

    double storeSeconds = 0, curlSeconds = 0;
    long peakGrowthKb = 0;
    for (auto _ : state) {
        double c = RunCurl(url, (dir / "curl.mp4").string());
        if (c < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        curlSeconds += c;
        std::filesystem::remove(dir / "curl.mp4");

        { std::ofstream("/proc/self/clear_refs") << "5"; }  // restart the peak-RSS count
        long rssBefore = StatusKb("VmRSS:");
        int64_t lastProgress = 0;
        auto start = std::chrono::steady_clock::now();
        auto task = store.GetFile(store.Reference("Android/EN/Big_EN.mp4"), dir / "store.mp4", 250'000'000,
                                  [&](int64_t b) { lastProgress = b; });
        while (!task.IsCompleted()) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto end = std::chrono::steady_clock::now();
        task.GetResult();
        storeSeconds += Seconds(start, end);
        peakGrowthKb = std::max(peakGrowthKb, StatusKb("VmHWM:") - rssBefore);
        if (lastProgress != static_cast<int64_t>(kSize)) state.SkipWithError("incomplete progress");
        std::filesystem::remove(dir / "store.mp4");
    }
    double n = static_cast<double>(state.iterations());
    double mb = static_cast<double>(kSize) / (1 << 20);
    state.counters["store_MBps"] = mb * n / storeSeconds;
    state.counters["curl_MBps"] = mb * n / curlSeconds;
    state.counters["ratio"] = curlSeconds / storeSeconds;
    state.counters["peak_growth_MB"] = static_cast<double>(peakGrowthKb) / 1024.0;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DownloadVsCurl)->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
