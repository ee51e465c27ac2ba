#pragma once
// An updatable record set over one table, in the table's stored (rowid) order, with only the
// operations the program needs. Each use starts with a find-first; a failed find leaves the
// position where it was. Failures of the engine throw StoreError.
//
// A walk of find-next calls under one criterion reads the following matches in growing batches
// and hands them out one by one, so a walk costs a few queries rather than one per row; a
// find-first of a value reads its first batch at once, so a drink's lines take one. Any
// other use of the record set (a different criterion, a move, an edit) or a write of a row on
// the same connection, through any record set, drops what was read ahead; writes to other
// files leave it. No statement stays open between calls.
#include "store/criterion.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class RecordSet {
public:
    using Bookmark = qint64;

    // Reads the table's columns; throws StoreError when the table is missing or lacks one of
    // required_fields (compared without regard to letter case).
    RecordSet(const QSqlDatabase& db, const QString& table, const QStringList& required_fields);

    void find_first(const Criterion& criterion);
    void find_next(const Criterion& criterion);
    // The same, reading only the fields named: a walk over many rows that needs one or two
    // fields of each reads no more. Until the next find, move or edit, field() gives only
    // those and throws for the others.
    void find_first(const Criterion& criterion, const QStringList& fields);
    void find_next(const Criterion& criterion, const QStringList& fields);
    bool no_match() const { return no_match_; }
    bool has_current() const { return current_.has_value(); }

    int row_count() const;
    Bookmark bookmark() const; // the current row; throws when there is none
    void go_to(Bookmark bookmark);
    void move_last();

    // The current row's value; a null QVariant for SQL NULL. Throws when there is no current
    // row or no such field.
    QVariant field(const QString& name) const;

    void edit();    // starts changing the current row
    void add_new(); // starts a new row, appended at the end of the order on update
    void set_field(const QString& name, const QVariant& value);
    void update(); // writes the pending row; a new row becomes the current one
    void remove(); // deletes the current row; there is no current row afterwards
    void close();

    const QString& table() const { return table_; }

    // Runs before every write of a row (update, remove); the database keeps its copy of the
    // file there. It may not throw.
    void set_before_write(std::function<void()> hook) { before_write_ = std::move(hook); }

private:
    QString column(const QString& name) const; // the table's own spelling, quoted for SQL
    struct Row {
        qint64 rowid = 0;
        // In the order read; a few fields stay inside the row, so a walk over thousands of
        // rows allocates nothing per row for them.
        QVarLengthArray<QVariant, 3> values;
    };

    // A row just written is read back only when one of its fields is asked for: a save of many
    // rows asks for none.
    void read_back_later();
    void read_back() const;
    // A statement of this shape, prepared on first use and kept; reset and unbound.
    sqlite3_stmt* prepared(const QString& sql) const;
    [[noreturn]] void fail(sqlite3_stmt* statement) const;
    // Resets and unbinds a statement after its use.
    void release(sqlite3_stmt* statement) const;
    // Text is bound without a copy from these buffers, which stay until the statement is
    // released; they keep their room from one statement to the next.
    QByteArray& text_buffer() const;
    mutable std::vector<QByteArray> text_buffers_;
    mutable std::size_t texts_bound_ = 0;
    void bind(sqlite3_stmt* statement, int at, const QVariant& value) const;
    // Runs a statement that gives no rows; returns how many rows it changed.
    int run(sqlite3_stmt* statement) const;
    // Runs a row query and appends every row it gives; returns how many.
    int read_rows(sqlite3_stmt* statement, std::deque<Row>& rows) const;
    // Runs a row query; on a row, makes it the current one and returns true.
    bool take_row(sqlite3_stmt* statement);
    void make_current(Row&& row);
    void forget_walk();
    QString where_clause(const Criterion& criterion) const;
    // Binds the criterion's value from the first parameter on; returns the next one.
    int bind_criterion(sqlite3_stmt* statement, const Criterion& criterion) const;
    void find(const Criterion& criterion, const QStringList& fields, std::optional<qint64> after);
    // The columns read for these fields (every column when there are none): the select list
    // and where each field's value stands in a row read with it.
    struct Projection {
        QString select_list;
        QHash<QString, int> index; // lower-case name -> position in the row's values
        QStringList names;         // as the caller wrote them, in the row's order
    };
    const Projection& projection(const QStringList& fields);
    void start_walk(const Criterion& criterion, const Projection& read);
    // The kept query of a find: the first matches, or the next ones after a row. How many,
    // and the row, are parameters after the criterion's value.
    sqlite3_stmt* find_statement(const Criterion& criterion, const Projection& read, bool after);
    struct FindShape {
        const Projection* read;
        bool after;
        Criterion::Op op;
        int column;     // in table order; -1 for every row
        int value_kind; // of an equality: 1 null, 2 number, 3 anything else; 0 otherwise
        auto operator<=>(const FindShape&) const = default;
    };
    std::map<FindShape, sqlite3_stmt*> find_statements_; // into queries_
    // The whole row by its rowid; the last row; a removal.
    sqlite3_stmt* row_query() const;
    mutable sqlite3_stmt* row_query_ = nullptr;
    sqlite3_stmt* last_query_ = nullptr;
    sqlite3_stmt* delete_query_ = nullptr;
    void require_open() const;
    void require_current() const;
    // Rows written on this record set's connection since it opened, whatever wrote them: the
    // engine keeps the count for each connection.
    quint64 writes() const;
    // The table's rows as last counted, and writes() then: a search asks at every run, and a
    // count walks a whole index. Kept only from a count outside a transaction, which a rollback
    // (that writes() does not see) cannot undo.
    mutable std::optional<std::pair<quint64, int>> counted_;

    QSqlDatabase db_;
    QString table_;
    QString quoted_table_;
    QHash<QString, QString> columns_; // lower-case name -> quoted column name
    // Prepared once per query shape and kept: start-up, stepping and saving run the same few
    // statements again and again. Run on the engine's own handle, without the cost per
    // statement of a query object's binding and row copying.
    sqlite3* handle_ = nullptr;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    mutable std::map<QString, std::unique_ptr<sqlite3_stmt, Finalize>> queries_;
    QStringList column_order_; // lower-case names in table order
    QStringList column_names_; // the table's own spellings, in table order
    std::optional<qint64> current_;
    mutable std::vector<QVariant> row_; // the current row's values, in the order of row_columns_
    mutable bool row_unread_ = false;   // written since it was read: row_ is stale
    Projection every_column_;           // rowid and every column, in table order
    std::map<QString, Projection> projections_;       // by the fields' names, joined
    mutable const Projection* row_columns_ = nullptr; // what the current row was read with
    QStringList last_fields_;                         // the fields of the last projection asked for
    const Projection* last_projection_ = nullptr;
    // The walk under way: its criterion and fields, and the matches after the current row.
    std::optional<Criterion> walk_criterion_;
    const Projection* walk_read_ = nullptr;
    quint64 walk_writes_ = 0; // writes() when the walk last read
    std::deque<Row> ahead_;
    bool walk_ended_ = false; // nothing matches after the rows ahead
    int next_batch_ = 0;
    enum class Pending { None, Edit, New } pending_ = Pending::None;
    std::vector<std::optional<QVariant>> changes_; // by column, in table order
    void clear_changes();
    int column_index(const QString& name) const; // position in table order; throws when none
    // The kept statement for a write of this shape: a byte for update (1) or insert (0), then
    // one for each field in table order, 1 where it is written.
    sqlite3_stmt* write_statement(const std::string& shape);
    std::map<std::string, sqlite3_stmt*> write_statements_; // into queries_
    std::string write_shape_;
    std::vector<QVariant> write_values_;
    bool no_match_ = false;
    bool closed_ = false;
    std::function<void()> before_write_;
};

} // namespace store
