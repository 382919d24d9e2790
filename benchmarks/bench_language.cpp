// Loading a language file of 100,000 lines: every text of the windows and
// the messages looked up in it, as a change of language does. The keys the
// program reads come after the filler, so a reader that passes over the
// file for each text pays for all of it every time. Goal: well under a
// second (reading the file once).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "prefs/language.h"
#include "prefs/message_texts.h"

namespace {

constexpr int kLines = 100000;

std::string LargeLanguageFile() {
    std::string file = "[info]\r\nName=Large\r\nAuthor=Bench\r\nEmail=bench@example.org\r\n[translation]\r\n";
    int lines = 5;
    std::string keys;
    for (const auto& table : pm::KeyTables())
        for (const auto& row : table.rows) keys += std::string(row.key) + "=T " + std::string(row.english) + "\r\n";
    for (const auto& m : pm::MessageKeys()) keys += std::string(m.key) + "=T " + std::string(m.english) + "\r\n";
    for (const char c : keys) lines += c == '\n';
    for (int i = 0; lines < kLines; ++i, ++lines) file += "filler-" + std::to_string(i) + "=an unused text\r\n";
    return file + keys;
}

void BM_TranslateLargeFile(benchmark::State& state) {
    const std::string file = LargeLanguageFile();
    for (auto _ : state) benchmark::DoNotOptimize(pm::TranslateFrom(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_TranslateLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
