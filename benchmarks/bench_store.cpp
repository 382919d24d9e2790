// Record store operations on a store of 10,000 records: each one loads the
// whole file, and the changes write it back crash-safely (with fsync) and
// update indexes.ini. Goals: load under 5 ms, each change under 10 ms.
// PM_BENCH_DIR sets the folder the store is made in (default: the system's
// temporary folder); a tmpfs such as /dev/shm shows the cost without the
// disk's flush. Loading 10,000 records allocates about 2.5 MB; when glibc
// hands that back to the kernel after every load, the page faults of the next
// one can cost more than the parsing itself (on a virtual machine several
// times more): GLIBC_TUNABLES=glibc.malloc.trim_threshold=4000000 shows the
// parsing alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/record_store.h"

namespace {

namespace fs = std::filesystem;
using namespace pm::store;

constexpr int kRecords = 10000;

// A program folder holding 10,000 templates and 10,000 colours; removed at exit.
class Folder {
public:
    Folder() {
        const char* base = std::getenv("PM_BENCH_DIR");
        std::string tmpl = ((base ? fs::path(base) : fs::temp_directory_path()) / "pm_bench_XXXXXX").string();
        at_.dir = ::mkdtemp(tmpl.data());
        fs::create_directory(at_.dir / "database");
        reset();
    }
    ~Folder() { fs::remove_all(at_.dir); }
    const Location& at() const { return at_; }
    void reset() const {
        std::ofstream t(at_.records(Store::Templates), std::ios::binary);
        std::ofstream c(at_.records(Store::Colors), std::ios::binary);
        for (int i = 0; i < kRecords; ++i) {
            t << i << "|Template number " << i << "|rgb(%r, %g, %b) #%R%G%B hsv(%h, %s%%, %v)\r\n";
            c << i << "|Colour " << i << "|A description of colour " << i << "|135|206|235|05.03.2004 14:07:09\r\n";
        }
        std::ofstream ini(at_.indexes(), std::ios::binary);
        ini << "[database]\r\ntemplate=" << kRecords << "\r\ncustom=" << kRecords
            << "\r\n[totals]\r\ntemplate=" << kRecords << "\r\ncustom=" << kRecords << "\r\n";
    }

private:
    Location at_;
};

const Folder& folder() {
    static Folder f;
    return f;
}

void BM_LoadTemplates(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadTemplates(folder().at()));
}
BENCHMARK(BM_LoadTemplates)->Unit(benchmark::kMillisecond);

void BM_LoadColours(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadColours(folder().at()));
}
BENCHMARK(BM_LoadColours)->Unit(benchmark::kMillisecond);

// Each add is undone (untimed) so the store stays at 10,000 records.
void BM_AddTemplate(benchmark::State& state) {
    for (auto _ : state) {
        AddTemplate(folder().at(), "Added", "#%R%G%B");
        state.PauseTiming();
        DeleteRecord(folder().at(), Store::Templates, kRecords);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddTemplate)->Unit(benchmark::kMillisecond);

void BM_AddColour(benchmark::State& state) {
    for (auto _ : state) {
        AddColour(folder().at(), "Added", "Description", "001", "002", "003");
        state.PauseTiming();
        DeleteRecord(folder().at(), Store::Colors, kRecords);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddColour)->Unit(benchmark::kMillisecond);

void BM_ReplaceTemplate(benchmark::State& state) {
    for (auto _ : state) ReplaceTemplate(folder().at(), kRecords / 2, "5000", "Template number 5000", "%r,%g,%b");
}
BENCHMARK(BM_ReplaceTemplate)->Unit(benchmark::kMillisecond);

void BM_ReplaceColour(benchmark::State& state) {
    for (auto _ : state)
        ReplaceColour(folder().at(), kRecords / 2, "5000", "Colour 5000", "Replaced", "010", "020", "030");
}
BENCHMARK(BM_ReplaceColour)->Unit(benchmark::kMillisecond);

// Each delete is undone (untimed) by adding a record at the end.
void BM_DeleteTemplate(benchmark::State& state) {
    for (auto _ : state) {
        DeleteRecord(folder().at(), Store::Templates, kRecords / 2);
        state.PauseTiming();
        AddTemplate(folder().at(), "Back", "#%R%G%B");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteTemplate)->Unit(benchmark::kMillisecond);

void BM_DeleteColour(benchmark::State& state) {
    for (auto _ : state) {
        DeleteRecord(folder().at(), Store::Colors, kRecords / 2);
        state.PauseTiming();
        AddColour(folder().at(), "Back", "", "001", "002", "003");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteColour)->Unit(benchmark::kMillisecond);

void BM_Reindex(benchmark::State& state) {
    for (auto _ : state) Reindex(folder().at(), Store::Templates);
}
BENCHMARK(BM_Reindex)->Unit(benchmark::kMillisecond);

// What the lock adds to every change: open the lock file, flock, close.
void BM_StoreLock(benchmark::State& state) {
    for (auto _ : state) const StoreLock lock(folder().at(), Store::Templates);
}
BENCHMARK(BM_StoreLock)->Unit(benchmark::kMicrosecond);

// A change of a one-record store, where the lock's share is largest.
void BM_AddTemplateToASmallStore(benchmark::State& state) {
    Location at = folder().at();
    at.dir /= "small";
    fs::create_directories(at.dir / "database");
    for (auto _ : state) {
        std::ofstream(at.records(Store::Templates), std::ios::binary) << "0|A|a\r\n";
        AddTemplate(at, "Added", "#%R%G%B");
    }
}
BENCHMARK(BM_AddTemplateToASmallStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
