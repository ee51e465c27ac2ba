// Reading a saved page whose size is in its many tags: 8,000 to 128,000 <script> blocks, or as
// many comments, before the one JSON-LD block with the recipe. One pass over the page makes
// the time grow as the page does (the fitted complexity is O(N)); its floor is libxml2 parsing
// the same page alone.
//   page_scan_bench [--benchmark options]
#include "exchange/recipe_reader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

namespace {

QByteArray page(int tags, bool comments) {
    QByteArray html = "<!DOCTYPE html><html><head>";
    for (int k = 0; k < tags; ++k)
        html += comments ? "<!-- a comment of the page -->" : "<script>var a = 1;</script>";
    html += R"(<script type="application/ld+json">{"@type": "Recipe", "name": "Last",
        "recipeIngredient": ["2 oz gin"]}</script></head><body></body></html>)";
    return html;
}

void scan(benchmark::State& state, bool comments) {
    const QByteArray html = page(int(state.range(0)), comments);
    for (auto _ : state)
        benchmark::DoNotOptimize(exchange::read_page(html).recipes.size());
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = double(html.size());
}

void scripts(benchmark::State& state) {
    scan(state, false);
}
void comments(benchmark::State& state) {
    scan(state, true);
}

void bare_parse(benchmark::State& state) {
    const QByteArray html = page(int(state.range(0)), false);
    for (auto _ : state) {
        xmlDoc* document = htmlReadMemory(html.constData(), int(html.size()), nullptr, nullptr,
                                          HTML_PARSE_RECOVER | HTML_PARSE_NOERROR |
                                              HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(scripts)
    ->RangeMultiplier(4)
    ->Range(8000, 128000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(comments)
    ->RangeMultiplier(4)
    ->Range(8000, 128000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(bare_parse)
    ->RangeMultiplier(4)
    ->Range(8000, 128000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
