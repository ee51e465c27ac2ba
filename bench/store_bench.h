#pragma once
// What the benchmarks on the store share: the store opened on a copy of a drink file, a bare
// SQLite connection to another copy for the floors, a reporter that keeps each case's figures for
// a summary, and a main that registers cases for each database named on the command line.
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

// Each benchmark works on its own copy, so the generated file stays pristine.
struct OpenCopy {
    QTemporaryDir dir;
    testing_support::RecordingView view;
    store::DrinkStore store{view};
    explicit OpenCopy(const QString& database) {
        const QString path = dir.filePath(store::kDatabaseFileName);
        QFile::copy(database, path);
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
    }
};

// The floors' plain connection, to a copy of its own with nothing of the store in between. Its
// queries and handles must be gone before it is.
class BareCopy {
public:
    explicit BareCopy(const QString& database) {
        const QString path = dir_.filePath(store::kDatabaseFileName);
        QFile::copy(database, path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        db.open();
    }
    ~BareCopy() { store::drop_connection(name()); }
    BareCopy(const BareCopy&) = delete;
    BareCopy& operator=(const BareCopy&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name()); }

private:
    static QString name() { return QStringLiteral("floor"); }
    QTemporaryDir dir_;
};

// Prints the runs as the console does and keeps each case's time per iteration (ms) and
// counters for a summary: with repetitions its median, without them its one run.
class Collector : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double ms = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figure> figures;

    Collector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name)))
                continue;
            Figure f;
            f.ms = run.GetAdjustedRealTime();
            for (const auto& [counter_name, counter] : run.counters)
                f.counters[counter_name] = counter.value;
            figures[name] = f;
            if (median)
                medians_.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Figure* find(const std::string& name) const {
        auto it = figures.find(name);
        return it == figures.end() ? nullptr : &it->second;
    }
    // The case's ms, or `absent` for a case that did not run (filtered out).
    double ms(const std::string& name, double absent) const {
        const Figure* figure = find(name);
        return figure ? figure->ms : absent;
    }

private:
    // The cases whose median has come, which their single runs no longer replace.
    std::set<std::string> medians_;
};

// A DATABASE argument: its path, and the file's base name, which names its cases.
struct NamedDatabase {
    QString path;
    std::string label;
};

// The DATABASE arguments left once benchmark::Initialize has taken its own; none, after a usage
// line, when there are none.
inline std::vector<NamedDatabase> databases_named(int argc, char** argv, const char* program) {
    if (argc < 2)
        std::fprintf(stderr, "usage: %s DATABASE...\n", program);
    std::vector<NamedDatabase> databases;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        databases.push_back({path, QFileInfo(path).completeBaseName().toStdString()});
    }
    return databases;
}

// Registers the cases for each DATABASE argument (given its path and label) and runs them.
inline int run_on_databases(
    int argc, char** argv, const char* program,
    const std::function<void(const QString& database, const std::string& size)>& register_cases) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<NamedDatabase> databases = databases_named(argc, argv, program);
    if (databases.empty())
        return 2;
    for (const NamedDatabase& database : databases)
        register_cases(database.path, database.label);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
