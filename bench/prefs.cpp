// A save of the preference store holding 100 keys: the whole file is rewritten, flushed and renamed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

// Times a single SetString on a store filled beforehand with 100 keys, in a temporary folder named
// by process id so that concurrent runs don't share a file.
static void BM_PrefsSave100Keys(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("berryland-bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // Scoped so that the store is destroyed before its folder is removed.
        engine::PlayerPrefs prefs(dir / "prefs.json");
        for (int i = 0; i < 100; ++i)
            prefs.SetString("Game" + std::to_string(i) + "_Learning_IsPlayed",
                            R"({"Number":12,"isOnboardingCompleted":true,"note":"some stored value"})");
        int n = 0;
        // The counter makes each stored value differ from the one before.
        for (auto _ : state) prefs.SetString("SessionInfoKey", std::to_string(n++));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave100Keys)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
