// The text engine's cost for one label per frame:
//  ReshapeChangedLabel  the run's score label, whose 7-digit score changes every frame: colour tags read,
//                       shaped, laid out and its quads built again (its glyphs are on the atlas already).
//  LabelUnchanged       the same label asked for again unchanged: the kept layout is returned.
#include "platform/ui/Label.h"
#include "platform/ui/text/FontFinder.h"
#include "platform/ui/text/TextMesh.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr glm::vec2 kScoreBox{260, 60};
constexpr float kPixelScale = 2.25f; // 1080 x 1920 over the 480 x 800 reference screen

engine::Label ScoreLabel() {
    engine::Label label;
    label.font = engine::text::FindFont("en", engine::text::FontWeight::Bold);
    label.fontSize = 40;
    label.alignment = engine::TextAlignment::MiddleRight;
    label.text = "0000000";
    return label;
}

void ReshapeChangedLabel(benchmark::State& state) {
    engine::Label label = ScoreLabel();
    int score = 1000000;
    const std::size_t shapedBefore = engine::text::ShapeCount();
    for (auto _ : state) {
        label.text = std::to_string(++score);
        benchmark::DoNotOptimize(engine::text::LabelMesh(label, kScoreBox, kPixelScale));
    }
    state.counters["shaped"] = benchmark::Counter(static_cast<double>(engine::text::ShapeCount() - shapedBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReshapeChangedLabel);

void LabelUnchanged(benchmark::State& state) {
    const engine::Label label = ScoreLabel();
    engine::text::LabelMesh(label, kScoreBox, kPixelScale);
    const std::size_t shapedBefore = engine::text::ShapeCount();
    for (auto _ : state) benchmark::DoNotOptimize(engine::text::LabelMesh(label, kScoreBox, kPixelScale));
    state.counters["shaped"] = benchmark::Counter(static_cast<double>(engine::text::ShapeCount() - shapedBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LabelUnchanged);

} // namespace

BENCHMARK_MAIN();
