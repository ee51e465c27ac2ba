// The floor of the memory benchmark: the least a Qt program holds for the same data. An empty
// Qt main window showing drink 1's texts read plainly from the drink file in the current folder
// on SQLite's C API, then a second window with a plain list view of every drink's name read the
// same way. Prints, as memory_probe does, in KiB:
//   shown VmRSS VmHWM
//   listed VmRSS VmHWM
#include "exposed.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

void report(const char* moment) {
    std::printf("%s %ld %ld\n", moment, status_kib("VmRSS:"), status_kib("VmHWM:"));
    std::fflush(stdout);
}

QString text(sqlite3_stmt* s, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
}

// Every row of the statement, its columns joined by a blank, one line a row.
QStringList rows(sqlite3* db, const char* sql) {
    QStringList all;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString row;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            row += (c ? QStringLiteral(" ") : QString()) + text(s, c);
        all.append(row);
    }
    sqlite3_finalize(s);
    return all;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2("TPW77.ROL", &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    QMainWindow main;
    main.setCentralWidget(new QLabel(
        rows(db, "SELECT Drink_Name, Instructions, Tapwright FROM Rolodex WHERE Drink_Index = 1")
            .join(QLatin1Char('\n')) +
        QLatin1Char('\n') +
        rows(db, "SELECT Quantity, Unit, Ingredient FROM Ingredients WHERE Drink_Index = 1")
            .join(QLatin1Char('\n'))));
    main.resize(550, 383);
    main.show();
    std::unique_ptr<QListView> list;
    std::unique_ptr<WhenExposed> list_shown;
    WhenExposed main_shown(main, once([&] {
                               report("shown");
                               list = std::make_unique<QListView>();
                               list->setUniformItemSizes(true);
                               list->setModel(new QStringListModel(
                                   rows(db, "SELECT Drink_Name FROM Rolodex"), list.get()));
                               list->resize(426, 330);
                               list->show();
                               list_shown = std::make_unique<WhenExposed>(*list, once([] {
                                   report("listed");
                                   QCoreApplication::exit(0);
                               }));
                           }));
    const int status = app.exec();
    list_shown.reset();
    sqlite3_close(db);
    return status;
}
