// How long Print Drink holds the window: laying out a recipe and writing it as a PDF through
// the real drawing code (what is handed to CUPS), for a one-page recipe and a three-page one.
//   print_recipe_bench
#include "platform/cups_printer.h"
#include "platform/painter_surface.h"
#include "platform/printer.h"
#include "platform/whole_file.h"
#include "printing/recipe_print.h"
#include "recording_surface.h"

#include <QApplication>
#include <QPdfWriter>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Only the directions grow with the argument: recipe(3) gives Step 1 to Step 3 joined by two line
// breaks, with none after the last, and 0 gives empty directions. The other texts stay fixed, so
// timings differ by the directions alone.
printing::RecipeText recipe(int direction_lines) {
    QStringList steps;
    for (int i = 1; i <= direction_lines; ++i)
        steps << QStringLiteral("Step %1: shake the gin, the lemon juice and the sugar hard with "
                                "plenty of ice, then strain it into a tall glass.")
                     .arg(i);
    return {QStringLiteral("Gin Fizz"), QStringLiteral("2"),
            QStringLiteral("4 Oz Gin\r\n2 Oz Lemon juice\r\n2 Tsp Sugar\r\n1 Egg white"),
            steps.join(QStringLiteral("\r\n")), QStringLiteral("Fizzy, and worth the shaking.")};
}

// The recipe is built before the loop and so is not timed. The surface is made anew on each pass,
// so that recorded lines do not pile up from one pass to the next.
void layout_only(benchmark::State& state) {
    const printing::RecipeText text = recipe(int(state.range(0)));
    for (auto _ : state) {
        testing_support::RecordingSurface surface;
        printing::RecipePrinter(surface).Print_Recipe(text);
        benchmark::DoNotOptimize(surface.lines.data());
    }
}

void into_pdf(benchmark::State& state) {
    const printing::RecipeText text = recipe(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipe.pdf"));
    for (auto _ : state) {
        QByteArray pdf;
        // The surface lives only inside this callback, so a failed print has to be turned into its
        // error here, before the surface is gone.
        const platform::DrawFailure error = platform::render_pdf(
            text.name, platform::pdf_file_layout(),
            [&text](QPdfWriter& writer) {
                platform::PainterSurface surface(writer);
                return printing::RecipePrinter(surface).Print_Recipe(text)
                           ? platform::DrawFailure::None
                           : surface.error();
            },
            &pdf);
        // The file is written only if drawing succeeded, over the same path on each pass.
        // SkipWithError ends the loop but not the current pass, so it stays the last statement.
        if (error != platform::DrawFailure::None || !platform::write_file_whole(path, pdf).ok())
            state.SkipWithError("the PDF was not written");
    }
}

} // namespace

BENCHMARK(layout_only)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(into_pdf)->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first; no
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
