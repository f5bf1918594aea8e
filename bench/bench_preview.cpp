// One keystroke's preview: the whole year computed, every day line built, today's
// turned into the three preview lines, as the window does on every change of a box.
#include "calculator/core/preview_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_KeystrokePreview(benchmark::State& state) {
    const int today = 180;
    for (auto _ : state) {
        std::string preview = calculator::TodayPreview(21.4225, 39.8262, 3, 1, today);
        benchmark::DoNotOptimize(preview);
    }
}
BENCHMARK(BM_KeystrokePreview)->Unit(benchmark::kMicrosecond);

}  // namespace
