#pragma once
// One of the bar's answers as a list model that follows each tick in place: the rows that leave
// and the rows that come are worked into the list as runs of removals and insertions, so a view
// keeps its selection and scroll position, and a screen reader hears what changed.
#include <QAbstractListModel>
#include <functional>
#include <vector>

namespace bar {

class ResultList : public QAbstractListModel {
    Q_OBJECT
public:
    // A row: a drink or an entry, and what goes with it (the lines missing, the drinks completed).
    struct Row {
        int item = 0;
        int detail = 0;
        int more = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };
    using Before = std::function<bool(const Row&, const Row&)>;
    using Text = std::function<QString(const Row&)>;

    ResultList(Before before, Text text, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The text as shown, which is also what a screen reader reads.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Row row(int at) const;
    // Replaces every row at once, as when the drinks have been read again; rows in order.
    void reset(std::vector<Row> rows);
    // Takes the rows out and puts the new ones in, each given in the list's order; a removed row
    // must be in the list.
    void update(const std::vector<Row>& removed, const std::vector<Row>& added);
    // Tells the views that these rows, each in the list and given in its order, read anew.
    void reread(const std::vector<Row>& rows);

private:
    Before before_;
    Text text_;
    std::vector<Row> rows_;
    // While update() runs, the list reads as the first shown_ rows of next_ followed by rows_
    // from old_from_ on: each step changes it by one run, as the signals tell the views.
    bool updating_ = false;
    std::vector<Row> next_;
    std::size_t old_from_ = 0;
};

} // namespace bar
