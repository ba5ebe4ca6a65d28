// Preference store latency on the frame thread: each write is its own commit, reads come from
// memory. Goals: write median <= 20 us and 99.9th percentile <= 200 us over 100,000 writes in a
// row; a read well under 1 us.
#include "platform/prefs/PrefStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWritesInARow = 100000;

// A fresh, empty profile folder for one run, removed afterwards.
class BenchDirectory {
public:
    explicit BenchDirectory(const char* name)
        : path_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(path_);
    }
    ~BenchDirectory() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int n = 0; n < count; ++n)
        keys.push_back("BenchKey" + std::to_string(n));
    return keys;
}

struct WriteTimes {
    std::vector<double> us = std::vector<double>(kWritesInARow);

    void Report(benchmark::State& state) {
        std::sort(us.begin(), us.end());
        state.counters["writes"] = static_cast<double>(us.size());
        state.counters["median_us"] = PercentileUs(0.5);
        state.counters["p99_us"] = PercentileUs(0.99);
        state.counters["p99.9_us"] = PercentileUs(0.999);
        state.counters["max_us"] = us.back();
        state.counters["over_200us"] =
            static_cast<double>(us.end() - std::upper_bound(us.begin(), us.end(), 200.0));
    }
    double PercentileUs(double fraction) const {
        return us[static_cast<size_t>(fraction * static_cast<double>(us.size() - 1))];
    }
};

// 100,000 writes, each timed alone; ints, floats and strings in turn over `keys` distinct keys
// (a profile holds about a thousand; the larger count grows the table throughout). After every
// `burst` writes the thread sleeps `pauseUs`, as a frame would between its writes; 0 is one long
// run of writes, during which the checkpoint worker never catches up with the log.
void WriteLatency(benchmark::State& state, size_t keyCount, int burst, int pauseUs) {
    const auto keys = Keys(static_cast<int>(keyCount));
    const std::string text = "\xEF\xBB\xB3\xEF\xBA\x8E\xEF\xBB\xA3 shaped player text";
    WriteTimes times;
    for (auto _ : state) {
        BenchDirectory dir("kestrion-bench-prefs-write");
        prefs::PrefStore store(dir.path(), [&](std::string_view line) {
            state.SkipWithError(std::string(line).c_str());
        });
        for (int n = 0; n < kWritesInARow; ++n) {
            const std::string& key = keys[static_cast<size_t>(n) % keys.size()];
            auto start = std::chrono::steady_clock::now();
            switch (n % 3) {
            case 0:
                store.SetInt(key, n);
                break;
            case 1:
                store.SetFloat(key, static_cast<float>(n) * 0.1f);
                break;
            default:
                store.SetString(key, text);
                break;
            }
            auto end = std::chrono::steady_clock::now();
            times.us[n] = std::chrono::duration<double, std::micro>(end - start).count();
            if (pauseUs > 0 && n % burst == burst - 1)
                std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        }
    }
    times.Report(state);
}

void BM_PrefsWriteLatency(benchmark::State& state) {
    WriteLatency(state, static_cast<size_t>(state.range(0)), 0, 0);
}
BENCHMARK(BM_PrefsWriteLatency)
    ->ArgName("keys")
    ->Arg(1000)
    ->Arg(kWritesInARow)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Twenty writes, then a millisecond's pause: the worker catches up, and each checkpoint is
// followed by one commit that starts the log again (and syncs its header).
void BM_PrefsWriteLatencyPaced(benchmark::State& state) {
    WriteLatency(state, 1000, 20, 1000);
}
BENCHMARK(BM_PrefsWriteLatencyPaced)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A read of a profile-sized store; the time per iteration is the time per read.
template <class Read> void ReadLatency(benchmark::State& state, Read read) {
    BenchDirectory dir("kestrion-bench-prefs-read");
    prefs::PrefStore store(dir.path());
    const auto keys = Keys(1000);
    for (size_t n = 0; n < keys.size(); ++n) {
        store.SetInt(keys[n] + "i", static_cast<int32_t>(n));
        store.SetFloat(keys[n] + "f", static_cast<float>(n));
        store.SetString(keys[n] + "s", "a string value of a usual length");
    }
    std::vector<std::string> asked;
    for (const auto& key : keys)
        asked.push_back(key + read.suffix);
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(store, asked[n]));
        n = n + 1 == asked.size() ? 0 : n + 1;
    }
}

struct GetInt {
    const char* suffix = "i";
    int32_t operator()(const prefs::PrefStore& s, const std::string& k) const {
        return s.GetInt(k);
    }
};
struct GetFloat {
    const char* suffix = "f";
    float operator()(const prefs::PrefStore& s, const std::string& k) const {
        return s.GetFloat(k);
    }
};
struct GetString {
    const char* suffix = "s";
    std::string operator()(const prefs::PrefStore& s, const std::string& k) const {
        return s.GetString(k);
    }
};
struct GetAbsent {
    const char* suffix = "-absent";
    int32_t operator()(const prefs::PrefStore& s, const std::string& k) const {
        return s.GetInt(k, -1);
    }
};

void BM_PrefsReadInt(benchmark::State& state) {
    ReadLatency(state, GetInt{});
}
void BM_PrefsReadFloat(benchmark::State& state) {
    ReadLatency(state, GetFloat{});
}
void BM_PrefsReadString(benchmark::State& state) {
    ReadLatency(state, GetString{});
}
void BM_PrefsReadAbsent(benchmark::State& state) {
    ReadLatency(state, GetAbsent{});
}
BENCHMARK(BM_PrefsReadInt);
BENCHMARK(BM_PrefsReadFloat);
BENCHMARK(BM_PrefsReadString);
BENCHMARK(BM_PrefsReadAbsent);

} // namespace
