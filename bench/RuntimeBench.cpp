/*
 * Measures small operations of the runtime, two of them against plain C++ that does comparable
 * work: a tween step against a hand-written one, and a variable write against a hash map. Chained
 * layout is compared with itself at a tenth of the length. The frame of an idle island only has to
 * run without allocating.
 */
#include "Figures.h"
#include "menus/toolkit/Tweener.h"

#include <functional>

namespace {

// So long that neither tween comes near its end while the benchmark steps it.
constexpr double endless = 1e9; // seconds

void tweenerStep(benchmark::State& state)
{
    double shown = 0;
    Tweener tween{.duration = endless, .onUpdate = [&](double value) { shown = value; }};
    tween.activate();
    for (auto _ : state) {
        tween.Tick(frameSeconds);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(tweenerStep);

void handWrittenStep(benchmark::State& state)
{
    struct {
        double from = 0;
        double to = 1;
        double duration = endless;
        double remaining = endless;
        std::function<void(double)> onUpdate;
    } tween;
    double shown = 0;
    tween.onUpdate = [&](double value) { shown = value; };
    // Lets the address escape, so the compiler cannot treat the fields as known constants and fold
    // the step away.
    benchmark::DoNotOptimize(&tween);

    for (auto _ : state) {
        tween.remaining = std::max(0.0, tween.remaining - frameSeconds);
        const double left = tween.remaining / tween.duration;
        // Eases out: with half the time left, left is 0.5 and the value is already 1 - 0.25 =
        // 0.75.
        tween.onUpdate(tween.from + (tween.to - tween.from) * (1 - left * left));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(handWrittenStep);
const AtMost tweenFigure("tweenerStep", 3, "handWrittenStep");

constexpr int variableCount = 30;

// The last of the thirty, which is the slowest to find.
void variableWrite(benchmark::State& state)
{
    Bench bench(homeWorld(), "<Popup name='bare'/>");
    const Element element = bench.open("bare");
    for (int index = 1; index < variableCount; ++index)
        element.setFloat({"variable", index}, 0);

    const CountAllocations count(state);
    double value = 0;
    for (auto _ : state)
        element.setFloat("variable29", value += 1);
}
BENCHMARK(variableWrite);

void mapWrite(benchmark::State& state)
{
    std::unordered_map<std::string, double> variables;
    for (int index = 0; index < variableCount; ++index)
        variables["variable" + std::to_string(index)] = 0;

    double value = 0;
    for (auto _ : state) {
        // The literal becomes a std::string key at each write, so building, hashing and comparing
        // it belong to the baseline.
        variables["variable29"] = value += 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(mapWrite);
const AtMost writeFigure("variableWrite", 1.5, "mapWrite");
const NoAllocations writeAllocations("variableWrite");

void chain(benchmark::State& state)
{
    Bench bench(homeWorld(), "<Popup name='bare'/><Template name='link' width='10' height='10'/>");
    for (auto _ : state) {
        const Element root = bench.open("bare");
        Element last;
        for (int index = 0; index < state.range(); ++index) {
            const Element link = root.create("link", {"entry", index});
            // Each link hangs from the one before it; for the first, last is still a default
            // Element.
            link.place({.relativeTo = last, .targetAnchors = anchor::bottomLeft});
            link.launch();
            // Asks for a position while the chain grows. If each read walked back to the start,
            // 300 links would take about 45 thousand steps and 3000 about 4.5 million, a
            // hundredfold that the limit of 12 would catch.
            benchmark::DoNotOptimize(link.y());
            last = link;
        }
        // Moves the head once the chain stands, so the read of the last link's y covers a change
        // at the far end.
        root["entry0"].setFloat("yOffset", 5);
        benchmark::DoNotOptimize(last.y());

        state.PauseTiming();
        bench.host.act([&] { root.remove(); });
        settleFreedMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(chain)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
const AtMost chainFigure("chain/3000", 12, "chain/300");

void idleIslandFrame(benchmark::State& state)
{
    Bench bench;
    bench.host.wait(1);

    const CountAllocations count(state);
    for (auto _ : state)
        bench.host.frame();
}
BENCHMARK(idleIslandFrame)->Unit(benchmark::kMicrosecond);
const NoAllocations idleFigure("idleIslandFrame");

} // namespace
