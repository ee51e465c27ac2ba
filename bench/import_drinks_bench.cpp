// Importing a JSON-LD file of 10,000 recipes of 24 lines each into a guide of one drink: reading
// the file into drinks (the line reader on every line), the guide's drinks read for the
// "already in your guide" check, and the append in one transaction. Beside it, its floor: the
// file parsed with QJsonDocument and the same rows inserted in one transaction with prepared
// statements, on a bare connection to the same kind of file.
//   import_drinks_bench [--benchmark options]
#include "exchange/import_drinks.h"
#include "exchange/recipe_reader.h"
#include "store/new_drink.h"
#include "store_bench.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace {

constexpr int kRecipes = 10000;
constexpr int kLines = 24;

const char* const kUnits[] = {"oz", "ml", "dash", "tsp", "tbsp", "cup", "cl", "shot"};
const char* const kAmounts[] = {"1", "1 1/2", "½", "3/4", "2", "30", "0.25", "1-2"};

struct Files {
    QTemporaryDir dir;
    QString recipes;
    QString guide;
    Files() {
        QJsonArray list;
        for (int r = 0; r < kRecipes; ++r) {
            QJsonArray lines;
            for (int k = 0; k < kLines; ++k)
                lines.append(QStringLiteral("%1 %2 Ingredient %3 of %4")
                                 .arg(QLatin1String(kAmounts[(r + k) % 8]),
                                      QLatin1String(kUnits[(r * 3 + k) % 8]))
                                 .arg(k)
                                 .arg(r));
            list.append(QJsonObject{
                {QStringLiteral("@type"), QStringLiteral("Recipe")},
                {QStringLiteral("name"), QStringLiteral("Imported drink %1").arg(r)},
                {QStringLiteral("recipeIngredient"), lines},
                {QStringLiteral("recipeInstructions"),
                 QJsonArray{QJsonObject{{QStringLiteral("@type"), QStringLiteral("HowToStep")},
                                        {QStringLiteral("text"), QStringLiteral("Shake.")}},
                            QJsonObject{{QStringLiteral("@type"), QStringLiteral("HowToStep")},
                                        {QStringLiteral("text"), QStringLiteral("Strain.")}}}},
                {QStringLiteral("description"), QStringLiteral("A drink to measure with.")}});
        }
        recipes = dir.filePath(QStringLiteral("recipes.json"));
        QFile out(recipes);
        out.open(QIODevice::WriteOnly);
        out.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
        out.close();

        guide = dir.filePath(QStringLiteral("guide.ROL"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guide"));
            db.setDatabaseName(guide);
            db.open();
            QSqlQuery query(db);
            for (const QString& sql : store::schema_statements() + store::index_statements())
                query.exec(sql);
            query.exec(QStringLiteral("INSERT INTO Rolodex (Drink_Index, Drink_Name) VALUES "
                                      "(1, 'House Punch')"));
            query.exec(QStringLiteral("INSERT INTO Ingredients VALUES (1, 1, 'gallon', 'Punch')"));
        }
        store::drop_connection(QStringLiteral("guide"));
    }
};

Files& files() {
    static Files made;
    return made;
}

std::vector<store::NewDrink> drinks_of(const exchange::ReadResult& result) {
    std::vector<store::NewDrink> drinks;
    drinks.reserve(result.recipes.size());
    for (const exchange::Recipe& r : result.recipes)
        drinks.push_back(exchange::ImportDrinks::drink_of(r));
    return drinks;
}

void import_file(benchmark::State& state) {
    Files& f = files();
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<bench::OpenCopy>(f.guide);
        state.ResumeTiming();
        const exchange::ReadResult result = exchange::read_recipe_file(f.recipes);
        benchmark::DoNotOptimize(copy->store.drink_contents());
        benchmark::DoNotOptimize(copy->store.append_drinks(drinks_of(result)));
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["recipes"] = kRecipes;
}

void bare_parse_and_insert(benchmark::State& state) {
    Files& f = files();
    const std::vector<store::NewDrink> rows = drinks_of(exchange::read_recipe_file(f.recipes));
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<bench::BareCopy>(f.guide);
        state.ResumeTiming();
        {
            QFile in(f.recipes);
            in.open(QIODevice::ReadOnly);
            const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
            benchmark::DoNotOptimize(document.array().size());
            QSqlDatabase db = bare->db();
            QSqlQuery drink(db);
            drink.prepare(QStringLiteral("INSERT INTO Rolodex (Drink_Index, Drink_Name, "
                                         "Instructions, Tapwright, \"Tried?\", Rating) VALUES "
                                         "(?, ?, ?, ?, ?, ?)"));
            QSqlQuery line(db);
            line.prepare(QStringLiteral("INSERT INTO Ingredients (Drink_Index, Quantity, Unit, "
                                        "Ingredient) VALUES (?, ?, ?, ?)"));
            db.transaction();
            int index = 2;
            for (const store::NewDrink& d : rows) {
                drink.bindValue(0, index);
                drink.bindValue(1, d.name);
                drink.bindValue(2, d.directions);
                drink.bindValue(3, d.comments);
                drink.bindValue(4, false);
                drink.bindValue(5, QString());
                drink.exec();
                for (const store::NewLine& l : d.lines) {
                    line.bindValue(0, index);
                    line.bindValue(1, l.quantity);
                    line.bindValue(2, l.unit);
                    line.bindValue(3, l.ingredient);
                    line.exec();
                }
                ++index;
            }
            db.commit();
        }
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
    state.counters["recipes"] = kRecipes;
}

} // namespace

BENCHMARK(import_file)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(bare_parse_and_insert)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
