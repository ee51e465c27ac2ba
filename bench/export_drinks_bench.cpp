// Export Drinks of every drink as JSON-LD, on each database given, beside its floor: a bare
// select of every row of both tables plus serialising and writing the same recipes as JSON.
// The floor's recipes are built before its timing, from the export's own file, so it pays only
// for reading the rows and writing the JSON; the export must stay within 1.5 times it.
//   export_drinks_bench DATABASE [DATABASE ...]
#include "exchange/export_drinks.h"
#include "store_bench.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <vector>

namespace {

constexpr double kTarget = 1.5;

// Shared by the timed export and the floor's recipes, so both sides of the ratio write drinks
// under the same settings.
const exchange::ShownSettings kSettings{};

// Opening the copy stays outside the timed loop. Each pass writes to the same path, so the size
// read after the loop is that of one export, not a sum.
void export_all(benchmark::State& state, const QString& database) {
    bench::OpenCopy copy(database);
    const QString path = copy.dir.filePath(QStringLiteral("drinks.jsonld"));
    exchange::ExportOutcome outcome;
    for (auto _ : state) {
        outcome = exchange::write_drinks(copy.store.database(), std::nullopt,
                                         exchange::ExportFormat::JsonLd, kSettings, path);
        if (outcome.result != exchange::ExportOutcome::Result::Written)
            state.SkipWithError(outcome.error.toStdString().c_str());
    }
    state.counters["drinks"] = outcome.drinks;
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

// Every value of every row, as the export reads them.
qint64 select_all(const QSqlDatabase& db) {
    qint64 cells = 0;
    for (const QString& sql :
         {QStringLiteral("SELECT Drink_Index, Drink_Name, Instructions, Tapwright, \"Tried?\", "
                         "Rating FROM Rolodex"),
          QStringLiteral("SELECT Drink_Index, Quantity, Unit, Ingredient FROM Ingredients")}) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(sql);
        // One more column than there are commas: five commas give 6 for the first select, three
        // give 4 for the second. This holds only while the commas in the SQL do nothing but
        // separate columns.
        const int columns = sql.count(QLatin1Char(',')) + 1;
        while (query.next())
            for (int c = 0; c < columns; ++c)
                cells += query.value(c).isNull() ? 0 : 1;
    }
    // The count gives the caller a result to hand to DoNotOptimize, which keeps the reads from
    // being dropped as unused.
    return cells;
}

void floor_select_and_write(benchmark::State& state, const QString& database) {
    QJsonArray recipes;
    {
        // This block closes the store's copy before the bare one opens. The recipes must be parsed
        // inside it, since the file lies in the copy's folder.
        bench::OpenCopy copy(database);
        const QString made = copy.dir.filePath(QStringLiteral("made.jsonld"));
        exchange::write_drinks(copy.store.database(), std::nullopt, exchange::ExportFormat::JsonLd,
                               kSettings, made);
        QFile file(made);
        file.open(QIODevice::ReadOnly);
        recipes = QJsonDocument::fromJson(file.readAll()).array();
    }
    const bench::BareCopy bare(database);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.json"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(select_all(bare.db()));
        // The file object lives for one pass, so its flush and close on destruction are timed too,
        // and the size read below is complete.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(recipes).toJson(QJsonDocument::Compact));
    }
    state.counters["drinks"] = double(recipes.size());
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags it knows out of argv, so that what remains is the list of
    // databases.
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_drinks_bench DATABASE...\n");
        return 2;
    }
    std::vector<std::string> labels;
    for (int i = 1; i < argc; ++i) {
        const QString database = QString::fromLocal8Bit(argv[i]);
        const std::string label = QFileInfo(database).completeBaseName().toStdString();
        labels.push_back(label);
        benchmark::RegisterBenchmark(("Export_JsonLd/" + label).c_str(), export_all, database)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Floor_Select_Write/" + label).c_str(),
                                     floor_select_and_write, database)
            ->Unit(benchmark::kMillisecond);
    }
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nSummary (ms per run)\n%-24s %10s %10s %6s %6s\n", "database", "export", "floor",
                "ratio", "target");
    for (const std::string& label : labels) {
        // These names must match the registered ones exactly, prefix and label, for the figures to
        // be found.
        const double exported = collector.ms("Export_JsonLd/" + label, 0);
        const double floor = collector.ms("Floor_Select_Write/" + label, 0);
        // A floor of 0 prints a ratio of 0.00 rather than dividing by it. The mark needs a ratio
        // above the target: 27 ms over 18 ms is 1.50 and passes, 30 over 18 is 1.67 and prints
        // "over".
        std::printf("%-24s %10.1f %10.1f %6.2f %6.2f%s\n", label.c_str(), exported, floor,
                    floor > 0 ? exported / floor : 0.0, kTarget,
                    floor > 0 && exported / floor > kTarget ? "  over" : "");
    }
    benchmark::Shutdown();
    return 0;
}
