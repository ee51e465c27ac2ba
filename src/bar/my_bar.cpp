#include "bar/my_bar.h"

#include "bar/bar_file.h"
#include "bar/result_list.h"
#include "platform/dialogs.h"
#include "platform/program_info.h"
#include "platform/window.h"
#include "store/drink_store.h"
#include "store/every_drink.h"
#include "store/store_error.h"
#include "store/text_matching.h"
#include "wording/file_messages.h"
#include "wording/store_messages.h"
#include "wording/store_notices.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace bar {

namespace {

// A click anywhere on an entry ticks it, not only on its box; a double-click is one tick.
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
        if (type == QEvent::MouseButtonDblClick) {
            second_click_ = true;
            return true;
        }
        if (second_click_) {
            second_click_ = false;
            return true;
        }
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    bool second_click_ = false;
};

std::vector<ResultList::Row> drink_rows(const std::vector<int>& drinks) {
    std::vector<ResultList::Row> rows;
    rows.reserve(drinks.size());
    for (int d : drinks)
        rows.push_back({d, 0});
    return rows;
}

std::vector<ResultList::Row> short_rows(const std::vector<BarMatching::Short>& shorts) {
    std::vector<ResultList::Row> rows;
    rows.reserve(shorts.size());
    for (const BarMatching::Short& s : shorts)
        rows.push_back({s.drink, s.requirement});
    return rows;
}

std::vector<ResultList::Row> buy_rows(const std::vector<BarMatching::Buy>& buys) {
    std::vector<ResultList::Row> rows;
    rows.reserve(buys.size());
    for (const BarMatching::Buy& b : buys)
        rows.push_back({b.entry, b.drinks});
    return rows;
}

} // namespace

EntryList::EntryList(const BarMatching& matching, QObject* parent)
    : QAbstractListModel(parent), matching_(&matching) {}

int EntryList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : matching_->entry_count();
}

QVariant EntryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return matching_->entry_text(index.row());
    if (role == Qt::CheckStateRole)
        return matching_->on_hand(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool EntryList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    Q_EMIT tick_requested(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags EntryList::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

void EntryList::entry_changed(int entry) {
    const QModelIndex at = index(entry);
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

void EntryList::reset(const BarMatching& matching) {
    beginResetModel();
    matching_ = &matching;
    endResetModel();
}

void FindFilter::set_word(const QString& word) {
    word_ = word;
    invalidateFilter();
}

bool FindFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (word_.isEmpty())
        return true;
    const QString text = sourceModel()->index(row, 0, parent).data().toString();
    return store::text_contains(text, word_);
}

My_Bar::My_Bar(store::DrinkStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), bar_path_(bar_file_path()) {
    build_controls();
    read_drinks();
    // The starter bottles are those the drinks use, so the bar file is read after them.
    read_bar_file();
    apply_stock();
    fill_lists();
    platform::Centre_Window(this);
}

My_Bar::~My_Bar() = default;

void My_Bar::build_controls() {
    entries_ = new EntryList(matching_, this);
    found_ = new FindFilter(this);
    found_->setSourceModel(entries_);
    const auto drink_text = [this](const ResultList::Row& row) {
        return matching_.drink_name(row.item);
    };
    const auto short_text = [this](const ResultList::Row& row) {
        return QStringLiteral("%1 (needs %2)")
            .arg(matching_.drink_name(row.item), matching_.requirement_text(row.detail));
    };
    const auto buy_text = [this](const ResultList::Row& row) {
        return QStringLiteral("%1 (+%2)").arg(matching_.entry_text(row.item)).arg(row.detail);
    };
    const auto by_drink = [](const ResultList::Row& a, const ResultList::Row& b) {
        return a.item < b.item;
    };
    const auto by_buy = [](const ResultList::Row& a, const ResultList::Row& b) {
        return BarMatching::buy_before({a.item, a.detail}, {b.item, b.detail});
    };
    made_ = new ResultList(by_drink, drink_text, this);
    shorts_ = new ResultList(by_drink, short_text, this);
    buys_ = new ResultList(by_buy, buy_text, this);

    setup_my_bar(this);
    Ingredients->setModel(found_);
    Ingredients->setItemDelegate(new TickDelegate(Ingredients));
    Can_Make->setModel(made_);
    One_Short->setModel(shorts_);
    Buy_Next->setModel(buys_);

    connect(Find, &QLineEdit::textChanged, found_, &FindFilter::set_word);
    connect(entries_, &EntryList::tick_requested, this, &My_Bar::tick);
    connect(Can_Make, &QAbstractItemView::doubleClicked, this, &My_Bar::drink_chosen);
    connect(One_Short, &QAbstractItemView::doubleClicked, this, &My_Bar::drink_chosen);
    connect(Buy_Next, &QAbstractItemView::doubleClicked, this, &My_Bar::buy_chosen);
    for (QListView* list : {Can_Make, One_Short, Buy_Next})
        list->installEventFilter(this);
}

void My_Bar::read_drinks() {
    BarMatching read;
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
                                   QStringLiteral("The drinks could not be read for your bar: %1")
                                       .arg(wording::StoreMessages::text(error)),
                                   platform::MessageIcon::Critical);
        read = BarMatching();
    }
    read.finish();
    matching_ = std::move(read);
}

void My_Bar::apply_stock() {
    // Freshly read, nothing is on hand: only the bottles held need a tick.
    for (int e = 0; e < matching_.entry_count(); ++e) {
        if (stock_.has(matching_.entry_text(e)))
            matching_.set_on_hand(e, true);
    }
}

void My_Bar::read_bar_file() {
    const BarFileRead read = bar::read_bar_file(bar_path_);
    if (read.status == BarFileRead::Status::Read) {
        stock_ = BarStock(read.names);
    } else {
        if (read.status == BarFileRead::Status::Refused) {
            platform::dialogs().inform(this, platform::program_title(),
                                       wording::FileMessages::bar_left_alone(read.file_problem),
                                       platform::MessageIcon::Warning);
        } else if (read.status == BarFileRead::Status::Damaged) {
            const QString file = QDir::toNativeSeparators(bar_path_);
            const QString where =
                read.kept_as.isEmpty()
                    ? QStringLiteral("It could not be moved aside, so it will be replaced when "
                                     "you tick a bottle.")
                    : QStringLiteral("It has been kept as %1.")
                          .arg(QDir::toNativeSeparators(read.kept_as));
            platform::dialogs().inform(
                this, platform::program_title(),
                QStringLiteral("Your bar file %1 could not be read: %2.\r\r%3\r\rYour bar starts "
                               "anew.")
                    .arg(file, read.problem, where),
                platform::MessageIcon::Warning);
        }
        stock_ = BarStock();
        for (const QString& bottle : kStarterBottles) {
            const int entry = matching_.find_entry(bottle);
            if (entry >= 0)
                stock_.add(matching_.entry_text(entry));
        }
    }
}

void My_Bar::fill_lists() {
    entries_->reset(matching_);
    made_->reset(drink_rows(matching_.can_make()));
    shorts_->reset(short_rows(matching_.one_short()));
    buys_->reset(buy_rows(matching_.buy_next()));
    show_counts();
}

void My_Bar::show_counts() {
    const QString made = forms::can_make_caption(made_->rowCount());
    Can_Make_Label->setText(made);
    Can_Make->setAccessibleName(made);
    const QString shorts = forms::one_short_caption(shorts_->rowCount());
    One_Short_Label->setText(shorts);
    One_Short->setAccessibleName(shorts);
}

void My_Bar::setVisible(bool visible) {
    if (visible)
        refresh();
    QWidget::setVisible(visible);
}

void My_Bar::refresh() {
    if (store_.drink_changes() == read_changes_)
        return;
    read_drinks();
    apply_stock();
    fill_lists();
}

void My_Bar::tick(int entry, bool on) {
    if (entry < 0 || entry >= matching_.entry_count())
        return;
    const QString name = matching_.entry_text(entry);
    if (store_.drink_changes() != read_changes_) {
        refresh();
        entry = matching_.find_entry(name);
    }
    if (on)
        stock_.add(name);
    else
        stock_.remove(name);
    if (entry >= 0) {
        const BarMatching::Changes changes = matching_.set_on_hand(entry, on);
        entries_->entry_changed(entry);
        made_->update(drink_rows(changes.made_removed), drink_rows(changes.made_added));
        shorts_->update(short_rows(changes.short_removed), short_rows(changes.short_added));
        buys_->update(buy_rows(changes.buy_removed), buy_rows(changes.buy_added));
        show_counts();
    }
    save();
}

void My_Bar::save() {
    const platform::FileProblem problem = write_bar_file(bar_path_, stock_.names());
    if (problem.ok() || save_failure_told_)
        return;
    // Told once: the ticks go on working for this run, and each later one tries again.
    save_failure_told_ = true;
    platform::dialogs().inform(
        this, platform::program_title(),
        QStringLiteral("Your bar could not be saved in %1: %2")
            .arg(QDir::toNativeSeparators(bar_path_), wording::FileMessages::reason(problem)),
        platform::MessageIcon::Warning);
}

void My_Bar::drink_chosen(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const auto* list = static_cast<const ResultList*>(index.model());
    const int drink = matching_.drink_index(list->row(index.row()).item);
    try {
        store_.Load_Drink(drink);
    } catch (const store::StoreError& error) {
        wording::tell_store_error(this, error);
        return;
    }
    hide();
}

void My_Bar::buy_chosen(const QModelIndex& index) {
    if (index.isValid())
        tick(buys_->row(index.row()).item, true);
}

bool My_Bar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = qobject_cast<QListView*>(watched);
        if (list && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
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
