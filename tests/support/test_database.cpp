/*
 * Writes small SQLite files and reads them back for comparison. Each write or query opens its own
 * Connection and drops it on return, so no connection from here stays open between calls. The
 * integrity check and the row listing both go through query_file, and the numbered database
 * through write_test_database.
 */
#include "test_database.h"

#include "store/schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace testing_support {

namespace {

class Connection {
public:
    // A random name keeps connections apart, since Qt replaces an existing connection when a name
    // is added again. The result of open() is not kept: if it fails, the first statement run on
    // the connection fails.
    explicit Connection(const QString& path) : name_(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~Connection() { store::drop_connection(name_); }
    // The false keeps Qt from trying to open the database again on lookup.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

} // namespace

bool write_test_database(const QString& path, const std::vector<TestDrink>& drinks,
                         const std::vector<TestLine>& lines, QString* error) {
    Connection connection(path);
    // The handle and the query are declared after the connection, so they are destroyed before its
    // destructor drops it.
    QSqlDatabase db = connection.db();
    QSqlQuery q(db);
    auto fail = [&](const QSqlQuery& failed) {
        if (error)
            *error = failed.lastError().text();
        return false;
    };
    for (const QString& ddl : store::schema_statements()) {
        if (!q.exec(ddl))
            return fail(q);
    }
    // One transaction spares SQLite a commit per row. The tables were created before it, so a
    // later failure leaves them in the file while the uncommitted rows are lost.
    db.transaction();
    // There is no column list, so values must be bound in the table's own column order. After each
    // exec(), addBindValue() starts again at the first placeholder.
    q.prepare(QStringLiteral("INSERT INTO Rolodex VALUES (?, ?, ?, ?, ?, ?)"));
    for (const TestDrink& d : drinks) {
        q.addBindValue(d.index);
        q.addBindValue(d.name);
        q.addBindValue(d.instructions);
        q.addBindValue(d.comments);
        q.addBindValue(d.tried ? 1 : 0);
        q.addBindValue(d.rating);
        if (!q.exec())
            return fail(q);
    }
    q.prepare(QStringLiteral("INSERT INTO Ingredients VALUES (?, ?, ?, ?)"));
    for (const TestLine& l : lines) {
        q.addBindValue(l.drink);
        q.addBindValue(l.quantity);
        q.addBindValue(l.unit);
        q.addBindValue(l.ingredient);
        if (!q.exec())
            return fail(q);
    }
    for (const QString& ddl : store::index_statements()) {
        if (!q.exec(ddl))
            return fail(q);
    }
    db.commit();
    return true;
}

std::vector<QVariant> query_file(const QString& path, const QString& sql) {
    Connection connection(path);
    QSqlQuery q(connection.db());
    std::vector<QVariant> rows;
    // A failed statement and one that yields no rows both give an empty list.
    if (!q.exec(sql))
        return rows;
    while (q.next())
        rows.push_back(q.value(0));
    return rows;
}

QString integrity(const QString& path) {
    const auto rows = query_file(path, QStringLiteral("PRAGMA integrity_check"));
    // A damaged file may report several problems; only the first is returned.
    return rows.empty() ? QStringLiteral("(no answer)") : rows.front().toString();
}

QStringList table_rows(const QString& path, RowIds rowids) {
    const QString sound = integrity(path);
    if (sound != QLatin1String("ok"))
        return {QStringLiteral("integrity: ") + sound};
    const QString lead = rowids == RowIds::Shown ? QStringLiteral("rowid || ':' || ") : QString();
    QStringList all;
    // Each entry carries its own FROM clause. Without quote(), one NULL field would turn the whole
    // joined row into NULL; with it, a null and an empty text also stay distinct.
    for (const char* fields :
         {"quote(Drink_Index) || quote(Drink_Name) || quote(Instructions) || quote(Tapwright) || "
          "quote(\"Tried?\") || quote(Rating) FROM Rolodex",
          "quote(Drink_Index) || quote(Quantity) || quote(Unit) || quote(Ingredient) "
          "FROM Ingredients"})
        for (const QVariant& v : query_file(path, QStringLiteral("SELECT %1%2 ORDER BY rowid")
                                                      .arg(lead, QString::fromLatin1(fields))))
            all << v.toString();
    return all;
}

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Opening for writing only truncates the file, so no tail of a longer old one remains.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString disk_full_trigger(const QString& change, const QString& when) {
    const QString condition = when.isEmpty() ? QString() : QStringLiteral(" WHEN ") + when;
    // With "INSERT ON Ingredients" and "NEW.Unit = 'oz'" this reads "BEFORE INSERT ON Ingredients
    // WHEN NEW.Unit = 'oz' BEGIN". ABORT undoes the failing statement but leaves an open
    // transaction open. The trigger's name is fixed, so a file can hold one at a time.
    return QStringLiteral("CREATE TRIGGER full BEFORE %1%2 BEGIN SELECT RAISE(ABORT, 'database or "
                          "disk is full'); END")
        .arg(change, condition);
}

bool write_numbered_database(const QString& path, int n) {
    std::vector<TestDrink> drinks;
    std::vector<TestLine> lines;
    // Numbering starts at 1, and n = 0 gives empty tables. Drinks are untried and have a null
    // rating.
    for (int i = 1; i <= n; ++i) {
        drinks.push_back({i, QStringLiteral("Drink %1").arg(i), QStringLiteral("Stir %1").arg(i),
                          QStringLiteral("Say %1").arg(i), false, QVariant()});
        lines.push_back({i, 2.0, QStringLiteral("oz"), QStringLiteral("Gin %1").arg(i)});
    }
    return write_test_database(path, drinks, lines);
}

} // namespace testing_support
