// Downloading a 200 MB object over loopback through the file store, against `curl -o` on the same file in
// the same run, with the growth of peak memory during the store's download.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/cloud/FileStore.h"
#include "engine/cloud/HttpBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "tests/engine/cloud/LoopbackHttpServer.h"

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

double RunCurl(const std::string& url, const std::string& out) {
    std::vector<std::string> args = {"curl", "-s", "-f", "-o", out, url};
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

}  // namespace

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
