#include "store/record_set.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"
#include "store/text_matching.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>
#include <algorithm>
#include <sqlite3.h>

namespace store {

namespace {

// The first find-next reads this many matches ahead, each later one eight times as many up to
// the last size: a drink's few lines cost one or two queries, a search's thousands a handful.
constexpr int kFirstBatch = 8;
constexpr int kLastBatch = 4096;
// A find of a value is a find of a drink or of its lines by number: few rows, mostly all of
// them wanted. The first find reads this many, so a drink's lines (at most 24 in the editor)
// take one query.
constexpr int kValueBatch = 32;

// Doubling the inner quotes keeps a name that contains one a single identifier: a"b becomes
// "a""b".
QString quoted(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Decides how where_clause compares a value: these types use a plain equals sign, others the
// collation that ignores case.
bool is_number(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

RecordSet::RecordSet(const QSqlDatabase& db, const QString& table,
                     const QStringList& required_fields)
    : db_(db), table_(table), quoted_table_(quoted(table)), handle_(sqlite_handle(db)) {
    if (!handle_)
        throw StoreError(StoreError::Kind::NotSqlite);
    register_text_matching(db_);
    QSqlQuery info(db_);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted_table_)))
        throw StoreError::engine(info.lastError().text());
    QStringList select{QStringLiteral("rowid")};
    while (info.next()) {
        const QString name = info.value(1).toString();
        const QString key = name.toLower();
        // The table's own spelling too: the schema's names are found without folding them.
        for (const QString& spelling : {key, name}) {
            columns_.insert(spelling, quoted(name));
            every_column_.index.insert(spelling, int(column_order_.size()));
        }
        column_order_.append(key);
        column_names_.append(name);
        select.append(quoted(name));
    }
    if (column_order_.isEmpty())
        throw StoreError(StoreError::Kind::TableMissing, {.table = table});
    for (const QString& field : required_fields) {
        if (!columns_.contains(field.toLower()))
            throw StoreError(StoreError::Kind::FieldMissing, {.table = table, .field = field});
    }
    every_column_.select_list = select.join(QLatin1String(", "));
    changes_.resize(std::size_t(column_order_.size()));
    row_columns_ = &every_column_;
    // A table without rowids cannot keep a stored order for us.
    QSqlQuery probe(db_);
    if (!probe.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(quoted_table_)))
        throw StoreError::engine(probe.lastError().text());
}

void RecordSet::require_open() const {
    if (closed_)
        throw StoreError(StoreError::Kind::RecordSetClosed, {.table = table_});
}

void RecordSet::require_current() const {
    require_open();
    if (!current_)
        throw StoreError(StoreError::Kind::NoCurrentRecord, {.table = table_});
}

// Returns the name already quoted, so a caller's spelling never enters a statement itself. The
// exact spelling is tried first to spare the lower-casing.
QString RecordSet::column(const QString& name) const {
    auto it = columns_.constFind(name);
    if (it == columns_.constEnd())
        it = columns_.constFind(name.toLower());
    if (it == columns_.constEnd())
        throw StoreError(StoreError::Kind::FieldMissing, {.table = table_, .field = name});
    return it.value();
}

void RecordSet::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* RecordSet::prepared(const QString& sql) const {
    auto it = queries_.find(sql);
    if (it == queries_.end()) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(handle_, text.constData(), int(text.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            fail(nullptr);
        }
        it = queries_.emplace(sql, std::unique_ptr<sqlite3_stmt, Finalize>(statement)).first;
    }
    return it->second.get();
}

void RecordSet::fail(sqlite3_stmt* statement) const {
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
    if (statement)
        release(statement);
    throw StoreError::engine(text);
}

void RecordSet::release(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Nothing points into the buffers now.
    texts_bound_ = 0;
}

QByteArray& RecordSet::text_buffer() const {
    if (texts_bound_ == text_buffers_.size())
        text_buffers_.emplace_back();
    return text_buffers_[texts_bound_++];
}

void RecordSet::bind(sqlite3_stmt* statement, int at, const QVariant& value) const {
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        rc = sqlite3_bind_null(statement, at);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        rc = sqlite3_bind_int64(statement, at, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(statement, at, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = bytes.isNull() ? sqlite3_bind_null(statement, at)
                            : sqlite3_bind_blob(statement, at, bytes.constData(), int(bytes.size()),
                                                SQLITE_TRANSIENT);
        break;
    }
    default: {
        // A null text is SQL NULL; an empty one is empty text.
        QString converted;
        const QString* text = static_cast<const QString*>(value.constData());
        if (value.typeId() != QMetaType::QString) {
            converted = value.toString();
            text = &converted;
        }
        if (text->isNull()) {
            rc = sqlite3_bind_null(statement, at);
            break;
        }
        // The file's own encoding, so the engine takes the bytes as they are. The encoder
        // writes each lone surrogate as the replacement character: the file holds only UTF-8,
        // and no neighbour is swallowed.
        QByteArray& bytes = text_buffer();
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        bytes.resize(encoder.requiredSpace(text->size()));
        const char* end = encoder.appendToBuffer(bytes.data(), *text);
        bytes.truncate(end - bytes.constData());
        rc = sqlite3_bind_text(statement, at, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        break;
    }
    }
    if (rc != SQLITE_OK)
        fail(statement);
}

int RecordSet::run(sqlite3_stmt* statement) const {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(statement);
    const int changed = sqlite3_changes(handle_);
    release(statement);
    return changed;
}

namespace {

QVariant column_value(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    }
    default: {
        // Read in the file's own encoding, which SQLite hands over without converting it, and
        // decoded as the listing of every drink decodes it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const int bytes = sqlite3_column_bytes(statement, column);
        return text && bytes > 0 ? QString::fromUtf8(text, bytes) : QStringLiteral("");
    }
    }
}

} // namespace

int RecordSet::read_rows(sqlite3_stmt* statement, std::deque<Row>& rows) const {
    const int fields = sqlite3_column_count(statement) - 1;
    int read = 0;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(statement);
        Row row;
        row.rowid = sqlite3_column_int64(statement, 0);
        row.values.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.values.push_back(column_value(statement, i + 1));
        rows.push_back(std::move(row));
        ++read;
    }
    release(statement);
    return read;
}

bool RecordSet::take_row(sqlite3_stmt* statement) {
    std::deque<Row> rows;
    if (read_rows(statement, rows) == 0)
        return false;
    make_current(std::move(rows.front()));
    return true;
}

void RecordSet::make_current(Row&& row) {
    row_unread_ = false;
    current_ = row.rowid;
    row_.resize(std::size_t(row.values.size()));
    std::move(row.values.begin(), row.values.end(), row_.begin());
}

const RecordSet::Projection& RecordSet::projection(const QStringList& fields) {
    if (fields.isEmpty())
        return every_column_;
    // A walk names the same list at every row; comparing a list with a copy of itself stops at
    // their shared data.
    if (last_projection_ && fields == last_fields_)
        return *last_projection_;
    // The separator keeps the fields "a", "b" apart from a single field "ab", and lower case lets
    // different spellings share one projection.
    const QString key = fields.join(QChar(0x1f)).toLower();
    auto it = projections_.find(key);
    if (it == projections_.end()) {
        Projection p;
        QStringList select{QStringLiteral("rowid")};
        for (const QString& field : fields) {
            const QString lower = field.toLower();
            // A field named twice, even in different case, is read once and keeps its first
            // position.
            if (p.index.contains(lower))
                continue;
            select.append(column(field));
            const int at = int(p.names.size());
            p.index.insert(lower, at);
            p.index.insert(field, at);
            p.names.append(field);
        }
        p.select_list = select.join(QLatin1String(", "));
        // Entries of a std::map stay where they are when others are added, and none is removed
        // here, so row_columns_, walk_read_ and last_projection_ can keep pointing at them.
        it = projections_.emplace(key, std::move(p)).first;
    }
    last_fields_ = fields;
    last_projection_ = &it->second;
    return it->second;
}

// Expects forget_walk to have run, since it clears neither the rows ahead nor the end mark. The
// write count is noted so that find can tell when rows read later have gone stale.
void RecordSet::start_walk(const Criterion& criterion, const Projection& read) {
    walk_criterion_ = criterion;
    walk_read_ = &read;
    walk_writes_ = writes();
    next_batch_ = kFirstBatch;
}

void RecordSet::forget_walk() {
    walk_criterion_.reset();
    walk_read_ = nullptr;
    ahead_.clear();
    // Left true, this would make the next walk report no match without asking the file.
    walk_ended_ = false;
}

QString RecordSet::where_clause(const Criterion& criterion) const {
    if (criterion.op == Criterion::Op::Any)
        return QStringLiteral("1");
    const QString col = column(criterion.field);
    // The word is a plain substring to the function: no character of it is a pattern.
    if (criterion.op == Criterion::Op::Contains)
        return QStringLiteral("%1(%2, ?)").arg(QLatin1String(kContainsFunction), col);
    // Tested before the type, because in SQL a comparison with NULL by an equals sign matches
    // nothing.
    if (criterion.value.isNull())
        return col + QLatin1String(" IS NULL");
    if (is_number(criterion.value))
        return col + QLatin1String(" = ?");
    return QStringLiteral("%1 = ? COLLATE %2").arg(col, QLatin1String(kNoCaseCollation));
}

sqlite3_stmt* RecordSet::find_statement(const Criterion& criterion, const Projection& read,
                                        bool after) {
    // What decides the statement's text, without putting the text together: a find runs once
    // for every drink shown or saved.
    FindShape shape{&read, after, criterion.op, -1, 0};
    if (criterion.op != Criterion::Op::Any)
        shape.column = column_index(criterion.field);
    if (criterion.op == Criterion::Op::Equals)
        shape.value_kind = criterion.value.isNull() ? 1 : is_number(criterion.value) ? 2 : 3;
    auto it = find_statements_.find(shape);
    if (it != find_statements_.end())
        return it->second;
    const QString sql =
        after ? QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND rowid > ? ORDER BY rowid LIMIT ?")
              : QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT ?");
    sqlite3_stmt* statement =
        prepared(sql.arg(read.select_list, quoted_table_, where_clause(criterion)));
    find_statements_.emplace(shape, statement);
    return statement;
}

sqlite3_stmt* RecordSet::row_query() const {
    if (!row_query_)
        row_query_ = prepared(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                  .arg(every_column_.select_list, quoted_table_));
    return row_query_;
}

int RecordSet::bind_criterion(sqlite3_stmt* statement, const Criterion& criterion) const {
    if (criterion.op == Criterion::Op::Any)
        return 1;
    if (criterion.op == Criterion::Op::Contains)
        bind(statement, 1, criterion.value.toString());
    else if (!criterion.value.isNull())
        bind(statement, 1, criterion.value);
    else
        return 1;
    return 2;
}

void RecordSet::find(const Criterion& criterion, const QStringList& fields,
                     std::optional<qint64> after) {
    require_open();
    pending_ = Pending::None;
    clear_changes();
    const Projection& read = projection(fields);

    if (!after) {
        forget_walk();
        const int batch = criterion.op == Criterion::Op::Equals ? kValueBatch : 1;
        sqlite3_stmt* query = find_statement(criterion, read, false);
        bind(query, bind_criterion(query, criterion), batch);
        const int found = read_rows(query, ahead_);
        no_match_ = found == 0;
        if (!no_match_) {
            make_current(std::move(ahead_.front()));
            ahead_.pop_front();
            row_columns_ = &read;
            start_walk(criterion, read);
            walk_ended_ = found < batch;
        }
        return;
    }

    // The same walk goes on: compared as values, since a walk asks once per row. Every
    // other move of the current row drops the walk, so a walk still under way stands on the
    // row it last handed out.
    const bool same_walk = walk_criterion_ && walk_read_ == &read &&
                           walk_criterion_->op == criterion.op &&
                           walk_criterion_->field == criterion.field &&
                           walk_criterion_->value.typeId() == criterion.value.typeId() &&
                           walk_criterion_->value == criterion.value;
    if (!same_walk || walk_writes_ != writes()) {
        forget_walk();
        start_walk(criterion, read);
    }
    if (ahead_.empty() && !walk_ended_) {
        sqlite3_stmt* query = find_statement(criterion, read, true);
        const int at = bind_criterion(query, criterion);
        bind(query, at, *after);
        bind(query, at + 1, next_batch_);
        walk_ended_ = read_rows(query, ahead_) < next_batch_;
        next_batch_ = std::min(next_batch_ * 8, kLastBatch);
    }
    if (ahead_.empty()) {
        no_match_ = true;
        return;
    }
    make_current(std::move(ahead_.front()));
    ahead_.pop_front();
    row_columns_ = &read;
    no_match_ = false;
}

quint64 RecordSet::writes() const {
    return quint64(sqlite3_total_changes64(handle_));
}

void RecordSet::find_first(const Criterion& criterion) {
    find(criterion, {}, std::nullopt);
}

void RecordSet::find_next(const Criterion& criterion) {
    // Without a current row there is nothing to be after: the first match is the next one.
    find(criterion, {}, current_);
}

void RecordSet::find_first(const Criterion& criterion, const QStringList& fields) {
    find(criterion, fields, std::nullopt);
}

void RecordSet::find_next(const Criterion& criterion, const QStringList& fields) {
    find(criterion, fields, current_);
}

int RecordSet::row_count() const {
    require_open();
    const quint64 now = writes();
    if (counted_ && counted_->first == now)
        return counted_->second;
    sqlite3_stmt* query = prepared(QStringLiteral("SELECT count(*) FROM %1").arg(quoted_table_));
    const int rc = sqlite3_step(query);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(query);
    const int count = rc == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
    sqlite3_reset(query);
    if (sqlite3_get_autocommit(handle_))
        counted_.emplace(now, count);
    else
        counted_.reset();
    return count;
}

RecordSet::Bookmark RecordSet::bookmark() const {
    require_current();
    return *current_;
}

void RecordSet::read_back_later() {
    row_.clear();
    row_columns_ = &every_column_;
    row_unread_ = true;
}

void RecordSet::read_back() const {
    sqlite3_stmt* query = row_query();
    bind(query, 1, *current_);
    std::deque<Row> rows;
    if (read_rows(query, rows) == 0)
        throw StoreError(StoreError::Kind::RecordGone, {.table = table_});
    Row& row = rows.front();
    row_.resize(std::size_t(row.values.size()));
    std::move(row.values.begin(), row.values.end(), row_.begin());
    row_columns_ = &every_column_;
    row_unread_ = false;
}

void RecordSet::go_to(Bookmark bookmark) {
    require_open();
    forget_walk();
    pending_ = Pending::None;
    clear_changes();
    // Read when a field is asked for; a row gone since is told then, or by the edit's update
    // or the removal that finds nothing to write.
    current_ = bookmark;
    read_back_later();
}

void RecordSet::move_last() {
    require_open();
    forget_walk();
    pending_ = Pending::None;
    clear_changes();
    if (!last_query_)
        last_query_ = prepared(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1")
                                   .arg(every_column_.select_list, quoted_table_));
    sqlite3_stmt* query = last_query_;
    row_columns_ = &every_column_;
    if (!take_row(query)) {
        current_.reset();
        row_.clear();
    }
}

QVariant RecordSet::field(const QString& name) const {
    require_current();
    if (row_unread_)
        read_back();
    // Callers mostly write field names in lower case already; a walk reads one per row.
    // A walk asks for the same one or two fields by the same names at every row, and a name
    // written as the find wrote it is found without hashing.
    const QStringList& names = row_columns_->names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return row_[std::size_t(i)];
    }
    const QHash<QString, int>& index = row_columns_->index;
    auto it = index.constFind(name);
    if (it == index.constEnd())
        it = index.constFind(name.toLower());
    if (it == index.constEnd()) {
        const StoreError::Kind kind =
            row_columns_ != &every_column_ && columns_.contains(name.toLower())
                ? StoreError::Kind::FieldNotRead
                : StoreError::Kind::FieldMissing;
        throw StoreError(kind, {.table = table_, .field = name});
    }
    return row_[std::size_t(it.value())];
}

void RecordSet::edit() {
    require_current();
    forget_walk();
    pending_ = Pending::Edit;
    clear_changes();
}

void RecordSet::add_new() {
    require_open();
    forget_walk();
    pending_ = Pending::New;
    clear_changes();
}

int RecordSet::column_index(const QString& name) const {
    // Callers name fields as the schema spells them: a table's few names are compared before
    // anything is hashed, and only another spelling is folded.
    for (qsizetype i = 0; i < column_names_.size(); ++i) {
        if (column_names_[i] == name)
            return int(i);
    }
    const QHash<QString, int>& index = every_column_.index;
    auto it = index.constFind(name);
    if (it == index.constEnd())
        it = index.constFind(name.toLower());
    if (it == index.constEnd())
        throw StoreError(StoreError::Kind::FieldMissing, {.table = table_, .field = name});
    return it.value();
}

void RecordSet::clear_changes() {
    for (std::optional<QVariant>& change : changes_)
        change.reset();
}

void RecordSet::set_field(const QString& name, const QVariant& value) {
    require_open();
    if (pending_ == Pending::None)
        throw StoreError(StoreError::Kind::SetFieldWithoutEdit, {.table = table_});
    changes_[std::size_t(column_index(name))] = value;
}

sqlite3_stmt* RecordSet::write_statement(const std::string& shape) {
    auto it = write_statements_.find(shape);
    if (it != write_statements_.end())
        return it->second;
    QStringList names;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        if (shape[i])
            names.append(columns_.value(column_order_[qsizetype(i - 1)]));
    }
    QString sql;
    if (shape[0]) {
        QStringList assignments;
        for (const QString& n : names)
            assignments.append(n + QLatin1String(" = ?"));
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(quoted_table_, assignments.join(QLatin1String(", ")));
    } else if (names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted_table_);
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks.append(QStringLiteral("?"));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted_table_, names.join(QLatin1String(", ")),
                       marks.join(QLatin1String(", ")));
    }
    sqlite3_stmt* statement = prepared(sql);
    write_statements_.emplace(shape, statement);
    return statement;
}

void RecordSet::update() {
    require_open();
    if (pending_ == Pending::None)
        throw StoreError(StoreError::Kind::UpdateWithoutEdit, {.table = table_});
    const Pending pending = pending_;
    // The statement's shape: an update or an insert, and which fields it writes, in table
    // order. A save writes rows of the same few shapes, so each is put together once.
    write_shape_.assign(changes_.size() + 1, '\0');
    write_shape_[0] = pending == Pending::Edit ? '\1' : '\0';
    write_values_.clear();
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        if (changes_[i]) {
            write_shape_[i + 1] = '\1';
            write_values_.push_back(std::move(*changes_[i]));
        }
    }
    forget_walk();
    pending_ = Pending::None;
    clear_changes();
    if (pending == Pending::Edit && write_values_.empty())
        return;
    if (before_write_)
        before_write_();

    sqlite3_stmt* query = write_statement(write_shape_);
    int at = 1;
    for (const QVariant& v : write_values_)
        bind(query, at++, v);
    if (pending == Pending::Edit) {
        bind(query, at, *current_);
        const int changed = run(query);
        // The row went while it was being edited.
        if (changed == 0)
            throw StoreError(StoreError::Kind::RecordGone, {.table = table_});
        read_back_later();
        return;
    }
    run(query);
    current_ = sqlite3_last_insert_rowid(handle_);
    read_back_later();
}

void RecordSet::remove() {
    require_current();
    forget_walk();
    pending_ = Pending::None;
    clear_changes();
    if (before_write_)
        before_write_();
    if (!delete_query_)
        delete_query_ =
            prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted_table_));
    sqlite3_stmt* query = delete_query_;
    bind(query, 1, *current_);
    const int removed = run(query);
    current_.reset();
    row_.clear();
    if (removed == 0)
        throw StoreError(StoreError::Kind::RecordGone, {.table = table_});
}

void RecordSet::close() {
    forget_walk();
    queries_.clear();
    current_.reset();
    row_.clear();
    pending_ = Pending::None;
    clear_changes();
    write_statements_.clear();
    find_statements_.clear();
    row_query_ = last_query_ = delete_query_ = nullptr;
    closed_ = true;
}

} // namespace store
