/*
 * Runs the window that tells which drinks the bottles on hand make, which fall one or two things
 * short, and what to buy next. Ingredient knowledge, the store's drinks and the bar file are read
 * in that order around one BarMatching, whose answers the Qt models present. A tick or a "counts
 * as" choice reaches the window, which alters the matching, patches the lists with the changes
 * returned and writes a file. Entry numbers hold for one reading of the drinks only, so stock and
 * substitutes are kept as texts and looked up anew.
 */
#include "bar/my_bar.h"

#include "bar/bar_file.h"
#include "bar/my_bar_models.h"
#include "bar/result_list.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/program_info.h"
#include "platform/window.h"
#include "store/drink_store.h"
#include "store/every_drink.h"
#include "store/store_error.h"
#include "wording/file_messages.h"
#include "wording/store_messages.h"
#include "wording/store_notices.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFont>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace bar {

namespace {

// Where the drinks use them, a bar without a file starts with these on hand.
const QStringList kStarterBottles{QStringLiteral("Water"), QStringLiteral("Ice"),
                                  QStringLiteral("Sugar"), QStringLiteral("Salt")};

// A click anywhere on an entry ticks it, not only on its box. Of a double-click only the first
// click ticks: the view hands the delegate the double-click but not the release after it.
class TickDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        // Returning true uses the event up, so the second click of a double-click cannot undo the
        // first, and a click on a heading, which has no box, does nothing.
        if (type == QEvent::MouseButtonDblClick || !(index.flags() & Qt::ItemIsUserCheckable))
            return true;
        // A partly checked box counts as not ticked: clicking an entry that is merely available
        // puts it on hand itself.
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

// A drink alone needs no detail; the zeros are read neither by the order nor by the text of the
// list of drinks that can be made.
std::vector<ResultList::Row> drink_rows(const std::vector<int>& drinks) {
    std::vector<ResultList::Row> rows;
    rows.reserve(drinks.size());
    for (int d : drinks)
        rows.push_back({d, 0, 0});
    return rows;
}

// Serves the one-short and the two-short list alike. The text of the first names only
// Short::first, that of the second names both.
std::vector<ResultList::Row> short_rows(const std::vector<BarMatching::Short>& shorts) {
    std::vector<ResultList::Row> rows;
    rows.reserve(shorts.size());
    for (const BarMatching::Short& s : shorts)
        rows.push_back({s.drink, s.first, s.second});
    return rows;
}

// The number of drinks is shown as "(+n)"; twos is not shown and travels in the row only so that
// by_buy can rebuild the Buy for buy_before().
std::vector<ResultList::Row> buy_rows(const std::vector<BarMatching::Buy>& buys) {
    std::vector<ResultList::Row> rows;
    rows.reserve(buys.size());
    for (const BarMatching::Buy& b : buys)
        rows.push_back({b.entry, b.drinks, b.twos});
    return rows;
}

} // namespace

EntryList::EntryList(const BarMatching& matching, QObject* parent)
    : QAbstractListModel(parent), matching_(&matching) {
    lay_out();
}

// One int holds either kind of row: an entry as its number, a heading as -1 - group, so that even
// group 0 is negative. Entries 0 and 1 of group 0 and entry 2 of group 3 give the rows -1, 0, 1,
// -4, 2, and row_of_entry_ 1, 2, 4. The matching must number the entries group by group, since a
// heading is laid at each change of group and a scattered group would get several.
void EntryList::lay_out() {
    rows_.clear();
    row_of_entry_.assign(std::size_t(matching_->entry_count()), -1);
    // No group has this number, so the first entry gets a heading too.
    int group = -1;
    for (int e = 0; e < matching_->entry_count(); ++e) {
        if (int(matching_->entry_group(e)) != group) {
            group = int(matching_->entry_group(e));
            rows_.push_back(-1 - group);
        }
        row_of_entry_[std::size_t(e)] = int(rows_.size());
        rows_.push_back(e);
    }
}

// A flat list: a valid parent is one of its rows, and those have no children.
int EntryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

// -1 for a heading as well as for a row out of range, so callers need only one test for "no entry
// here".
int EntryList::entry(int row) const {
    return row >= 0 && row < int(rows_.size()) && rows_[std::size_t(row)] >= 0
               ? rows_[std::size_t(row)]
               : -1;
}

// Undoes the coding of lay_out(): -4 gives -1 - (-4) = 3. Group 0 is a proper answer; -1 means the
// row is an entry or out of range.
int EntryList::heading(int row) const {
    return row >= 0 && row < int(rows_.size()) && rows_[std::size_t(row)] < 0
               ? -1 - rows_[std::size_t(row)]
               : -1;
}

// Unchecked: the entry must be a number of the matching the rows were last laid out from.
int EntryList::row_of(int entry) const {
    return row_of_entry_[std::size_t(entry)];
}

QVariant EntryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int e = entry(index.row());
    // Headings answer only for text and font. With no check state they are drawn without a box.
    if (e < 0) {
        if (role == Qt::DisplayRole)
            return forms::MyBarForm::group_heading(heading(index.row()));
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    if (role == Qt::DisplayRole) {
        const std::vector<int>& others = matching_->counts_as(e);
        if (others.empty())
            return matching_->entry_text(e);
        QStringList names;
        for (int other : others)
            names.append(matching_->entry_text(other));
        // Both texts go into one arg() call, which fills the places in a single pass; with chained
        // calls a "%2" inside an entry's name would be taken for a place.
        return tr("%1 (counts as %2)")
            .arg(matching_->entry_text(e), names.join(QStringLiteral(", ")));
    }
    if (role == Qt::CheckStateRole) {
        // On hand is what the user ticked. The half-checked box marks an entry the matching has
        // available although it is not ticked itself.
        if (matching_->on_hand(e))
            return Qt::Checked;
        return matching_->available(e) ? Qt::PartiallyChecked : Qt::Unchecked;
    }
    return {};
}

// Changes nothing itself: it passes the wish on to MyBar::tick(), which alters the matching and
// has entries_changed() announce the new state. So the box, the lists and the bar file change
// together.
bool EntryList::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int e = index.isValid() ? entry(index.row()) : -1;
    if (e < 0 || role != Qt::CheckStateRole)
        return false;
    Q_EMIT tick_requested(e, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags EntryList::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Enabled keeps a heading from being greyed. Without the selectable flag it cannot be
    // selected, and without the checkable one TickDelegate leaves it alone.
    if (entry(index.row()) < 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// The text is announced along with the box, because a changed "counts as" alters the words in
// brackets. The entries must belong to the present layout, as row_of() does not check them.
void EntryList::entries_changed(const std::vector<int>& entries) {
    for (int e : entries) {
        const QModelIndex at = index(row_of(e));
        Q_EMIT dataChanged(at, at, {Qt::CheckStateRole, Qt::DisplayRole});
    }
}

// Called after each reading of the drinks. MyBar moves the new matching into the same object, so
// the pointer may well stay the same while every row is out of date; until this runs, the rows
// describe the earlier reading. The views drop their indexes at the reset.
void EntryList::reset(const BarMatching& matching) {
    beginResetModel();
    matching_ = &matching;
    lay_out();
    endResetModel();
}

// Tells whether typed_key, already a key, stands in the text at its start or after something other
// than a letter or digit. Every occurrence is tried, as an early one may lie inside a word: in the
// key "virgin-gin", "gin" at 3 follows a letter and is passed over, while the one at 7 follows the
// hyphen and counts.
bool FindFilter::word_starts(QStringView text, const QString& typed_key) {
    const QString key = knowledge_key(text);
    for (qsizetype at = key.indexOf(typed_key); at >= 0; at = key.indexOf(typed_key, at + 1)) {
        if (at == 0 || !key[at - 1].isLetterOrNumber())
            return true;
    }
    return false;
}

void FindFilter::set_text(const QString& text) {
    // The typed text is turned into a key once here, rather than for each row tested.
    key_ = knowledge_key(text);
    invalidateFilter();
}

bool FindFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (key_.isEmpty())
        return true;
    // The cast holds because build_controls() gives the filter an EntryList as its source; another
    // source model would break it.
    const auto* list = static_cast<const EntryList*>(sourceModel());
    const auto accepts = [&](int r) {
        // The text tested is the one shown, so an entry is also found by the names it counts as.
        return word_starts(list->index(r, 0, parent).data().toString(), key_);
    };
    if (list->entry(row) >= 0)
        return accepts(row);
    // A heading stays while an entry under it does.
    for (int r = row + 1; r < list->rowCount() && list->entry(r) >= 0; ++r) {
        if (accepts(r))
            return true;
    }
    return false;
}

MyBar::MyBar(store::DrinkStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), bar_path_(bar_file_path()) {
    // The models and views come first, over a still empty matching_, because fill_lists() at the
    // end writes into them.
    build_controls();
    read_knowledge();
    read_drinks();
    // The starter bottles are those the drinks use, so the bar file is read after them.
    read_bar_file();
    apply_stock();
    fill_lists();
    platform::Centre_Window(this);
    // Escape hides the window, as it closes the other small windows.
    platform::use_dialog_keys(this, nullptr);
}

MyBar::~MyBar() = default;

void MyBar::build_controls() {
    entries_ = new EntryList(matching_, this);
    found_ = new FindFilter(this);
    found_->setSourceModel(entries_);
    // The text functions look into matching_ whenever they are called, not when they are made, so
    // they go on working after read_drinks() has put a new matching there.
    const auto drink_text = [this](const ResultList::Row& row) {
        const QStringList without = matching_.without(row.item);
        if (without.isEmpty())
            return matching_.drink_name(row.item);
        return tr("%1 (without %2)")
            .arg(matching_.drink_name(row.item), without.join(QStringLiteral(", ")));
    };
    const auto short_text = [this](const ResultList::Row& row) {
        return tr("%1 (needs %2)")
            .arg(matching_.drink_name(row.item), matching_.requirement_text(row.detail));
    };
    const auto two_text = [this](const ResultList::Row& row) {
        return tr("%1 (needs %2 and %3)")
            .arg(matching_.drink_name(row.item), matching_.requirement_text(row.detail),
                 matching_.requirement_text(row.more));
    };
    const auto buy_text = [this](const ResultList::Row& row) {
        return tr("%1 (+%2)").arg(matching_.entry_text(row.item)).arg(row.detail);
    };
    const auto by_drink = [](const ResultList::Row& a, const ResultList::Row& b) {
        return a.item < b.item;
    };
    // Turns both rows back into Buy values, in the field order of buy_rows(), so that the ranking
    // is decided in the matching alone.
    const auto by_buy = [this](const ResultList::Row& a, const ResultList::Row& b) {
        return matching_.buy_before({a.item, a.detail, a.more}, {b.item, b.detail, b.more});
    };
    made_ = new ResultList(by_drink, drink_text, this);
    shorts_ = new ResultList(by_drink, short_text, this);
    twos_ = new ResultList(by_drink, two_text, this);
    buys_ = new ResultList(by_buy, buy_text, this);

    setup_my_bar(this);
    Ingredients->setModel(found_);
    Ingredients->setItemDelegate(new TickDelegate(Ingredients));
    Can_Make->setModel(made_);
    One_Short->setModel(shorts_);
    Two_Short->setModel(twos_);
    Buy_Next->setModel(buys_);

    connect(Find, &QLineEdit::textChanged, found_, &FindFilter::set_text);
    connect(Find, &QLineEdit::textChanged, Find_Clear,
            [this](const QString& text) { Find_Clear->setVisible(!text.isEmpty()); });
    connect(Find_Clear, &QAction::triggered, Find, &QLineEdit::clear);
    connect(entries_, &EntryList::tick_requested, this, &MyBar::tick);
    connect(Ingredients, &QWidget::customContextMenuRequested, this, &MyBar::entry_menu);
    auto* menu_key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), Ingredients);
    // Works only while the ingredient list itself has the focus; the menu then opens at the middle
    // of the current row.
    menu_key->setContext(Qt::WidgetShortcut);
    connect(menu_key, &QShortcut::activated, this,
            [this] { entry_menu(Ingredients->visualRect(Ingredients->currentIndex()).center()); });
    for (QListView* list : {Can_Make, One_Short, Two_Short})
        connect(list, &QAbstractItemView::doubleClicked, this, &MyBar::drink_chosen);
    connect(Buy_Next, &QAbstractItemView::doubleClicked, this, &MyBar::buy_chosen);
    connect(Copy_Buy_Next, &QAbstractButton::clicked, this, &MyBar::copy_buy_next);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &MyBar::copy_buy_next);
    for (QListView* list : {Ingredients, Can_Make, One_Short, Two_Short, Buy_Next})
        list->installEventFilter(this);
}

void MyBar::read_knowledge() {
    // Read at the first opening, never at start-up: most runs never open the window.
    const QString bundled = platform::program_data_path(QStringLiteral("ingredients.txt"));
    // The bundled file goes first because the user's own may add to its entries. Its unclear lines
    // are not told, hence the nullptr, whereas those of the user's own file are gathered in
    // problems.
    const KnowledgeFileRead read = read_knowledge_file(bundled);
    if (read.found) {
        knowledge_.read(read.text, nullptr);
    } else {
        platform::dialogs().inform(
            this, platform::program_title(),
            tr("What the program knows of ingredients, %1, could not be read: %2.\r\rEvery "
               "ingredient is an entry of its own.")
                .arg(QDir::toNativeSeparators(bundled),
                     read.problem.ok() ? tr("it is missing")
                                       : wording::FileMessages::reason(read.problem)),
            platform::MessageIcon::Warning);
    }
    const QString own_path = bar_knowledge_path();
    const KnowledgeFileRead own = read_knowledge_file(own_path);
    QStringList problems;
    if (own.found) {
        // The lines are kept as they stand, because count_as() writes the whole file back from
        // them.
        own_knowledge_ = own.text.split(QLatin1Char('\n'));
        // A file ending in a line break splits into one empty text too many: "a < b" and its break
        // give "a < b" and "". Left in, it would put a blank line before the next statement
        // appended.
        if (!own_knowledge_.isEmpty() && own_knowledge_.back().isEmpty())
            own_knowledge_.removeLast();
        knowledge_.read(own.text, &problems);
    } else if (!own.problem.ok()) {
        problems.append(wording::FileMessages::reason(own.problem));
    }
    if (!problems.isEmpty())
        platform::dialogs().inform(
            this, platform::program_title(),
            tr("Your bar knowledge %1 is read without what it does not "
               "say clearly:\r\r%2")
                .arg(QDir::toNativeSeparators(own_path), problems.join(QStringLiteral("\r"))),
            platform::MessageIcon::Warning);
    // From here on this copy is the valid list: count_as() edits it and leaves knowledge_ as read.
    substitutes_ = knowledge_.substitutes();
}

// Builds the new matching aside and moves it into place when finished. That makes all earlier
// entry and drink numbers stale, so apply_stock() and fill_lists() must follow before the lists
// are used.
void MyBar::read_drinks() {
    BarMatching read(&knowledge_);
    // Noted before the reading, so a change made after this point shows as a difference at the
    // next refresh().
    read_changes_ = store_.drink_changes();
    try {
        store::read_every_drink(
            store_.database(),
            {[&](int index, const QString& name) { read.add_drink(index, name); },
             [&](int drink, std::string_view unit, std::string_view ingredient) {
                 read.add_line(drink, unit, ingredient);
             }});
    } catch (const store::StoreError& error) {
        // The window stays, empty, and the bar file keeps every name it holds.
        platform::dialogs().inform(this, platform::program_title(),
                                   tr("The drinks could not be read for your bar: %1")
                                       .arg(wording::StoreMessages::text(error)),
                                   platform::MessageIcon::Critical);
        // Drops the drinks read before the error, so that the lists never rest on part of the
        // store.
        read = BarMatching(&knowledge_);
    }
    read.finish();
    matching_ = std::move(read);
}

// Turns the names held in stock_ and substitutes_ into the numbers of the present matching, so it
// must follow read_drinks(). A name no entry answers to is passed over but stays in stock_, and
// counts again once a later reading knows it.
void MyBar::apply_stock() {
    // Freshly read, nothing is on hand: only the bottles held need a tick.
    std::vector<int> on_hand;
    for (const QString& name : stock_.names()) {
        if (const int entry = matching_.find_entry(name); entry >= 0)
            on_hand.push_back(entry);
    }
    std::vector<std::pair<int, int>> counts_as;
    for (const IngredientKnowledge::Substitute& s : substitutes_) {
        const int entry = matching_.find_entry(s.entry);
        const int other = matching_.find_entry(s.counts_as);
        // A substitute works only when the matching knows both sides; otherwise it waits in
        // substitutes_.
        if (entry >= 0 && other >= 0)
            counts_as.emplace_back(entry, other);
    }
    matching_.start_with(on_hand, counts_as);
}

void MyBar::read_bar_file() {
    const BarFileRead read = bar::read_bar_file(bar_path_);
    if (read.status == BarFileRead::Status::Read) {
        stock_ = BarStock(read.names);
    } else {
        // Any other status falls through without a message and gets the starter bottles like the
        // rest.
        if (read.status == BarFileRead::Status::Refused) {
            platform::dialogs().inform(this, platform::program_title(),
                                       wording::FileMessages::bar_left_alone(read.file_problem),
                                       platform::MessageIcon::Warning);
        } else if (read.status == BarFileRead::Status::Damaged) {
            const QString file = QDir::toNativeSeparators(bar_path_);
            const QString text =
                read.kept_as.isEmpty()
                    ? tr("Your bar file %1 could not be read: %2.\r\rIt could not be moved aside, "
                         "so it will be replaced when you tick a bottle.\r\rYour bar starts anew.")
                          .arg(file, read.problem)
                    : tr("Your bar file %1 could not be read: %2.\r\rIt has been kept as "
                         "%3.\r\rYour bar starts anew.")
                          .arg(file, read.problem, QDir::toNativeSeparators(read.kept_as));
            platform::dialogs().inform(this, platform::program_title(), text,
                                       platform::MessageIcon::Warning);
        }
        // The starter stock is not written here; the file is first written by save() after a tick.
        // Each bottle is held under its entry's own text, and one that no drink uses is left out.
        stock_ = BarStock();
        for (const QString& bottle : kStarterBottles) {
            const int entry = matching_.find_entry(bottle);
            if (entry >= 0)
                stock_.add(matching_.entry_text(entry));
        }
    }
}

// Replaces all rows, for use after a reading. After a single tick show_changes() patches them
// instead, so that the lists need not be reset.
void MyBar::fill_lists() {
    entries_->reset(matching_);
    made_->reset(drink_rows(matching_.can_make()));
    shorts_->reset(short_rows(matching_.one_short()));
    twos_->reset(short_rows(matching_.two_short()));
    buys_->reset(buy_rows(matching_.buy_next()));
    show_counts();
}

void MyBar::show_counts() {
    const auto show = [](QLabel* label, QListView* list, const QString& caption) {
        label->setText(caption);
        // The list is announced by its caption, count included, without the marks for access keys.
        list->setAccessibleName(forms::without_access_keys(caption));
    };
    show(Can_Make_Label, Can_Make, can_make_caption(made_->rowCount()));
    show(One_Short_Label, One_Short, one_short_caption(shorts_->rowCount()));
    show(Two_Short_Label, Two_Short, two_short_caption(twos_->rowCount()));
}

// The window is hidden rather than destroyed when a drink is chosen, so the drinks may have
// changed by the next showing. Refreshing first keeps outdated lists from appearing.
void MyBar::setVisible(bool visible) {
    if (visible)
        refresh();
    QWidget::setVisible(visible);
}

// Costs one comparison while the drinks are unchanged. The knowledge and the bar file are not read
// again: the stock and substitutes in memory are applied to the new matching.
void MyBar::refresh() {
    if (store_.drink_changes() == read_changes_)
        return;
    read_drinks();
    apply_stock();
    fill_lists();
}

void MyBar::show_changes(const BarMatching::Changes& changes) {
    entries_->entries_changed(changes.entries_changed);
    made_->update(drink_rows(changes.made_removed), drink_rows(changes.made_added));
    // These drinks keep their rows, but their text is fetched again, since what they are made
    // without may differ.
    made_->reread(drink_rows(changes.made_changed));
    shorts_->update(short_rows(changes.short_removed), short_rows(changes.short_added));
    twos_->update(short_rows(changes.two_removed), short_rows(changes.two_added));
    buys_->update(buy_rows(changes.buy_removed), buy_rows(changes.buy_added));
    show_counts();
}

// Takes ticks from the ingredient list and from Buy Next. The stock changes and is saved even if
// the entry has vanished from the drinks meanwhile; only the display is skipped then.
void MyBar::tick(int entry, bool on) {
    if (entry < 0 || entry >= matching_.entry_count())
        return;
    // The name is taken before refresh(), which may renumber the entries; afterwards it leads to
    // the new number, or to -1.
    const QString name = matching_.entry_text(entry);
    if (store_.drink_changes() != read_changes_) {
        refresh();
        entry = matching_.find_entry(name);
    }
    // Other texts of the same entry (an older spelling in the file) go with it.
    for (const QString& held : QStringList(stock_.names())) {
        if ((entry >= 0 && matching_.find_entry(held) == entry) ||
            entry_key(held) == entry_key(name))
            stock_.remove(held);
    }
    if (on)
        stock_.add(name);
    if (entry >= 0) {
        BarMatching::Changes changes = matching_.set_on_hand(entry, on);
        // The ticked entry is added by hand, so its own row is redrawn whatever the matching
        // lists.
        changes.entries_changed.push_back(entry);
        show_changes(changes);
        // The box's new state, for a screen reader.
        tell_checked(entry);
    }
    save();
}

void MyBar::tell_checked(int entry) {
    // The screen reader knows the rows as filtered, so the row is mapped through found_. An entry
    // hidden by the Find text, perhaps ticked from Buy Next, has no row there and nothing is told.
    const QModelIndex at = found_->mapFromSource(entries_->index(entries_->row_of(entry)));
    if (!at.isValid())
        return;
    QAccessible::State checked;
    // This names the state that changed, not its new value, so it is true for unticking as well.
    checked.checked = true;
    // The list's child of that row, as the item views tell their own events.
    QAccessibleStateChangeEvent event(Ingredients, checked);
    event.setChild(at.row());
    QAccessible::updateAccessibility(&event);
}

// Makes one entry count as another, or ends that, in three places: the matching for the lists,
// substitutes_ for later readings, and own_knowledge_ for the file. If the file cannot be written,
// the change still holds in the window.
void MyBar::count_as(int entry, int other, bool on) {
    if (entry < 0 || other < 0 || entry >= matching_.entry_count() ||
        other >= matching_.entry_count() || entry == other)
        return;
    const QString name = matching_.entry_text(entry);
    const QString other_name = matching_.entry_text(other);
    BarMatching::Changes changes = matching_.set_counts_as(entry, other, on);
    // Compares by entry rather than by text, so a statement using another spelling of either name
    // is recognised too.
    const auto same = [&](const IngredientKnowledge::Substitute& s) {
        return matching_.find_entry(s.entry) == entry && matching_.find_entry(s.counts_as) == other;
    };
    if (on) {
        substitutes_.push_back({name, other_name});
        own_knowledge_.append(QStringLiteral("%1 < %2").arg(name, other_name));
    } else {
        std::erase_if(substitutes_, same);
        // Each line is read on its own by an empty knowledge. Only a line that yields exactly one
        // substitute, and this one, goes; remarks, other statements and lines with several
        // substitutes stay.
        own_knowledge_.removeIf([&](const QString& line) {
            IngredientKnowledge one;
            one.read(line, nullptr);
            return one.substitutes().size() == 1 && same(one.substitutes().front());
        });
    }
    changes.entries_changed.push_back(entry);
    show_changes(changes);
    const platform::FileProblem problem =
        write_knowledge_file(bar_knowledge_path(), own_knowledge_);
    if (!problem.ok())
        platform::dialogs().inform(this, platform::program_title(),
                                   tr("Your bar knowledge could not be saved in %1: %2")
                                       .arg(QDir::toNativeSeparators(bar_knowledge_path()),
                                            wording::FileMessages::reason(problem)),
                                   platform::MessageIcon::Warning);
}

void MyBar::entry_menu(const QPoint& at) {
    const QModelIndex index = Ingredients->indexAt(at);
    // The view counts filtered rows, the EntryList all of them, hence the mapping. Headings and
    // empty space give -1 and no menu.
    const int entry = index.isValid() ? entries_->entry(found_->mapToSource(index).row()) : -1;
    if (entry < 0)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("Entry_Menu"));
    connect(menu.addAction(tr("&Counts as...")), &QAction::triggered, this,
            [this, entry] { choose_counts_as(entry); });
    for (int other : std::vector<int>(matching_.counts_as(entry))) {
        connect(menu.addAction(tr("No longer counts as %1").arg(matching_.entry_text(other))),
                &QAction::triggered, this, [this, entry, other] { count_as(entry, other, false); });
    }
    menu.exec(Ingredients->viewport()->mapToGlobal(at));
}

void MyBar::choose_counts_as(int entry) {
    QStringList names;
    // Runs in step with names. Since the entry itself is left out, places and numbers part: for
    // entry 2, place 2 in the list is entry 3.
    std::vector<int> others;
    for (int e = 0; e < matching_.entry_count(); ++e) {
        if (e == entry)
            continue;
        names.append(matching_.entry_text(e));
        others.push_back(e);
    }
    bool chosen = false;
    const QString name = QInputDialog::getItem(this, tr("Counts as"),
                                               tr("%1 counts as:").arg(matching_.entry_text(entry)),
                                               names, 0, false, &chosen);
    const qsizetype at = names.indexOf(name);
    if (chosen && at >= 0)
        count_as(entry, others[std::size_t(at)], true);
}

// Writes all names of the stock, including those that no drink uses at present.
void MyBar::save() {
    const platform::FileProblem problem = write_bar_file(bar_path_, stock_.names());
    if (problem.ok() || save_failure_told_)
        return;
    // Told once: the ticks go on working for this run, and each later one tries again.
    save_failure_told_ = true;
    platform::dialogs().inform(
        this, platform::program_title(),
        tr("Your bar could not be saved in %1: %2")
            .arg(QDir::toNativeSeparators(bar_path_), wording::FileMessages::reason(problem)),
        platform::MessageIcon::Warning);
}

// Gives the rows as shown and in their order, one to a line, such as "Gin (+3)".
QString MyBar::buy_next_text() const {
    QStringList lines;
    for (int r = 0; r < buys_->rowCount(); ++r)
        lines.append(buys_->index(r).data().toString());
    return lines.join(QLatin1Char('\n'));
}

void MyBar::copy_buy_next() {
    platform::set_clipboard_text(buy_next_text());
}

void MyBar::drink_chosen(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The cast holds because these views show their ResultList directly, with no filter between.
    const auto* list = static_cast<const ResultList*>(index.model());
    // The row holds the matching's number for the drink; the store wants its own index, the one
    // given to add_drink().
    const int drink = matching_.drink_index(list->row(index.row()).item);
    try {
        store_.Load_Drink(drink);
    } catch (const store::StoreError& error) {
        wording::tell_store_error(this, error);
        // The window stays open after a failure, so another drink can be chosen.
        return;
    }
    hide();
}

// Choosing something to buy takes the same way as ticking its box, so it is put on hand, saved and
// shown in all lists.
void MyBar::buy_chosen(const QModelIndex& index) {
    if (index.isValid())
        tick(buys_->row(index.row()).item, true);
}

bool MyBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* list = qobject_cast<QListView*>(watched);
        if (list && key->matches(QKeySequence::Copy)) {
            // The lists would copy their current row; in this window Copy is the shopping list.
            copy_buy_next();
            return true;
        }
        // Return does what a double-click does in the four result lists; in Ingredients the key
        // goes on to the view. In an empty list the current index is invalid, which both handlers
        // ignore, and the key is still used up.
        if (list && list != Ingredients &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const QModelIndex current = list->currentIndex();
            if (list == Buy_Next)
                buy_chosen(current);
            else
                drink_chosen(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace bar
