#pragma once
// A list box that keeps its entries in alphabetical order without regard to letter case. Each
// entry carries a number of the caller's (the drink it stands for). Entries of equal text keep
// the order they were added in.
#include <QListWidget>
#include <QString>

namespace platform {

class SortedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);

    // The order of the list: negative, zero or positive as a sorts before, with or after b.
    static int compare(const QString& a, const QString& b);

    void add_entry(const QString& text, int number);
    void clear_entries();
    int entry_count() const { return count(); }
    QString entry_text(int row) const;
    int entry_number(int row) const;

    // -1 when no entry is selected.
    int selected_row() const;
    // Selects the entry and scrolls it into view; -1 selects none.
    void select_row(int row);
};

} // namespace platform
