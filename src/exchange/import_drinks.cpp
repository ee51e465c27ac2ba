/*
 * Reads recipes from a file the user picks and lets the user choose which of them become drinks in
 * the guide. open_import has the file read, reports what could not be used and opens the
 * ImportDrinks window on the recipes that remain. The constructor asks the store which recipes
 * equal existing drinks, looks for repeats within the file and leaves both kinds unticked. The
 * recipes, equal_drinks_, equal_rows_ and the rows of Recipe_List share one index, so their order
 * must not change while the window is open. import_clicked turns the ticked rows into NewDrink
 * values with drink_of and appends them in one call to the store.
 */
#include "exchange/import_drinks.h"

#include "platform/command3d.h"
#include "platform/dialogs.h"
#include "platform/field_limits.h"
#include "platform/program_info.h"
#include "platform/progress.h"
#include "platform/window.h"
#include "quantities/units.h"
#include "store/drink_store.h"
#include "store/drink_text.h"
#include "store/new_drink.h"
#include "store/store_error.h"
#include "wording/file_messages.h"
#include "wording/store_notices.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace exchange {

using store::kLineEnd;

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;

// Name and lines as one text, for finding a drink of the guide that equals a recipe.
QString signature(const QString& name, const std::vector<store::NewLine>& lines) {
    // Control characters keep the fields apart, so unit "ab" with ingredient "c" differs from "a"
    // with "bc". Seventeen significant digits are enough to tell any two different doubles apart.
    QString text = name;
    for (const store::NewLine& line : lines) {
        text += QChar(0x1D) + QString::number(line.quantity, 'g', 17) + QChar(0x1E) + line.unit +
                QChar(0x1E) + line.ingredient;
    }
    return text;
}

// Keeps what a stored line consists of and drops the reader's remarks, such as the source text and
// the cut and unsure flags. The values are given by position, so they must follow the field order
// of NewLine.
std::vector<store::NewLine> stored_lines(const Recipe& recipe) {
    std::vector<store::NewLine> lines;
    lines.reserve(recipe.lines.size());
    for (const RecipeLine& line : recipe.lines)
        lines.push_back({line.quantity, line.unit, line.ingredient, line.null_quantity,
                         line.null_unit, line.null_ingredient});
    return lines;
}

// The same name and the same lines, as stored.
bool same_drink(const Recipe& a, const Recipe& b) {
    // The sizes are compared first, which keeps the index into b.lines within range in the loop
    // below. Amounts must then match exactly, without a tolerance.
    if (a.name != b.name || a.lines.size() != b.lines.size())
        return false;
    for (std::size_t k = 0; k < a.lines.size(); ++k) {
        const RecipeLine& x = a.lines[k];
        const RecipeLine& y = b.lines[k];
        if (x.quantity != y.quantity || x.unit != y.unit || x.ingredient != y.ingredient)
            return false;
    }
    return true;
}

// A category is an ordinary line whose unit is the hidden marker; nothing else sets it apart. The
// text is built from pointer and length, so the marker need not end in a null character.
bool is_category(const RecipeLine& line) {
    return line.unit ==
           QLatin1String(quantities::kHiddenUnit.data(), qsizetype(quantities::kHiddenUnit.size()));
}

// in_guide is a drink number with 0 for none, while same_row counts from 0 with -1 for none. Hence
// the different tests and the added 1: same_row 2 reads "recipe 3 above". A match in the guide
// takes precedence.
QString list_text(const Recipe& recipe, int in_guide, int same_row) {
    QString text = recipe.name.isEmpty() ? ImportDrinks::tr("(no name)") : recipe.name;
    if (in_guide > 0)
        text +=
            QLatin1Char('\n') + ImportDrinks::tr("already in your guide as drink %1").arg(in_guide);
    else if (same_row >= 0)
        text +=
            QLatin1Char('\n') + ImportDrinks::tr("the same as recipe %1 above").arg(same_row + 1);
    return text;
}

// A zero without a visible unit means no amount was given and shows as blank; a zero with a unit
// is shown as 0. Four significant digits are for display only: a third shows as 0.3333, while the
// line keeps its full value.
QString amount_text(const RecipeLine& line) {
    if (line.quantity == 0 && (line.unit.isEmpty() || is_category(line)))
        return {};
    return QString::number(line.quantity, 'g', 4);
}

// What the user reads beside a line that is not as the page had it.
QString line_note(const RecipeLine& line) {
    // Only the first note that fits is shown, so a line both cut and unsure reads as cut. The
    // details text still counts it as unsure.
    if (line.cut)
        return ImportDrinks::tr("cut to %1; whole in comments").arg(platform::kIngredientLimit);
    if (line.unsure)
        return ImportDrinks::tr("amount unsure");
    if (is_category(line))
        return ImportDrinks::tr("category, not listed");
    return {};
}

// A page's problem names its block; the translator orders the two in one text.
QString where(int block, const QString& text) {
    // Block 0 stands for a file without numbered blocks and adds no prefix. The text is inserted
    // last, so a percent sign with a digit inside it is not taken for a place marker.
    return block > 0 ? ImportDrinks::tr("JSON-LD block %1: %2").arg(block).arg(text) : text;
}

// The meaning of p.detail depends on the kind: a size in bytes for TooLarge, the JSON error for
// NotJson, the name of the offending property for WrongType. Read it only under its own case.
QString problem_text(const QString& name, const ReadProblem& p) {
    switch (p.kind) {
    case Problem::TooLarge:
        // The size is divided as a double to keep one decimal: 2621440 bytes read as 2.5 MB. The
        // limit is divided as an integer and so shows whole megabytes.
        return ImportDrinks::tr("The file %1 is %2 MB. Files of at most %3 MB can be imported.")
            .arg(name)
            .arg(double(p.detail.toLongLong()) / double(kMegabyte), 0, 'f', 1)
            .arg(kMaxImportBytes / kMegabyte);
    case Problem::Unreadable:
        return ImportDrinks::tr("The file %1 could not be read: %2")
            .arg(name, wording::FileMessages::reason(p.file));
    case Problem::NotUtf8:
        return where(p.block, ImportDrinks::tr("The text is not UTF-8, so it cannot be read."));
    case Problem::NotJson:
        return where(p.block, ImportDrinks::tr("The text is not valid JSON: %1").arg(p.detail));
    case Problem::TooDeep:
        return where(p.block, ImportDrinks::tr("The JSON is nested too deeply to be read."));
    case Problem::NoJsonLd:
        return ImportDrinks::tr(
                   "The page %1 holds no recipe data: it has neither a "
                   "<script type=\"application/ld+json\"> block nor schema.org microdata.")
            .arg(name);
    case Problem::NoRecipe:
        return ImportDrinks::tr("The file %1 holds no schema.org Recipe.").arg(name);
    case Problem::WrongType:
        if (p.recipe.isEmpty())
            return where(p.block,
                         ImportDrinks::tr("Recipe %1 of the file was left out: its \"%2\" is not "
                                          "of the kind a recipe has there.")
                             .arg(p.position)
                             .arg(p.detail));
        return where(p.block,
                     ImportDrinks::tr("The recipe \"%1\" (recipe %2 of the file) was left out: "
                                      "its \"%3\" is not of the kind a recipe has there.")
                         .arg(p.recipe)
                         .arg(p.position)
                         .arg(p.detail));
    // The user stopped the reading and needs no message. The empty text returned for it is what
    // makes problems_text leave it out.
    case Problem::Cancelled:
        break;
    }
    return {};
}

void tell(QWidget* parent, const QString& text, platform::MessageIcon icon) {
    platform::dialogs().inform(parent, platform::program_title(), text, icon);
}

} // namespace

QString problems_text(const QString& name, const std::vector<ReadProblem>& problems) {
    QStringList lines;
    for (const ReadProblem& p : problems) {
        const QString text = problem_text(name, p);
        if (!text.isEmpty())
            lines << text;
    }
    return lines.join(QStringLiteral("\r"));
}

// For a recipe that carries stored values, the comments are taken exactly as they were, with a
// null read as empty. For others they are put together from the description, the yield and
// whatever the limits cut away, one part per line.
QString ImportDrinks::stored_comments(const Recipe& recipe) {
    if (recipe.stored)
        return recipe.stored->comments.value_or(QString());
    QStringList parts;
    if (!recipe.description.isEmpty())
        parts << recipe.description;
    // A yield of one serving says nothing the stored drink does not.
    if (!recipe.yield.isEmpty() && recipe.servings != 1) {
        // A yield that is just a number, such as "4", would mean little by itself and becomes
        // "Serves 4". One such as "12 small glasses" does not convert and is kept in its own
        // words.
        bool bare = false;
        recipe.yield.toDouble(&bare);
        parts << (bare ? ImportDrinks::tr("Serves %1").arg(recipe.yield) : recipe.yield);
    }
    // Gathers the full text of what had to be shortened: the name, then the cut lines in recipe
    // order, then the lines beyond the limit. Without this the user would lose that text on
    // import.
    QStringList whole;
    if (recipe.name_cut)
        whole << recipe.whole_name;
    for (const RecipeLine& line : recipe.lines) {
        if (line.cut)
            whole << line.source;
    }
    whole << recipe.left_out;
    if (!whole.isEmpty())
        parts << ImportDrinks::tr("As the recipe gives it:") + kLineEnd + whole.join(kLineEnd);
    return parts.join(kLineEnd);
}

// Builds what the store will append. A recipe from a page gets its directions and comments
// composed and keeps NewDrink's defaults for tried and rating; one with stored values has those
// put back unchanged.
store::NewDrink ImportDrinks::drink_of(const Recipe& recipe) {
    store::NewDrink drink;
    drink.name = recipe.name;
    drink.directions = recipe.directions();
    drink.comments = stored_comments(recipe);
    if (recipe.stored) {
        const StoredValues& stored = *recipe.stored;
        drink.directions = stored.directions.value_or(QString());
        drink.tried = stored.tried.value_or(false);
        drink.rating = stored.rating.value_or(QString());
        drink.as_stored = true;
        // value_or above has already turned nulls into blanks or false, so these flags are the
        // only record of which values were null. They go by position: name, directions, comments,
        // tried, rating.
        drink.nulls = {!stored.name, !stored.directions, !stored.comments, !stored.tried,
                       !stored.rating};
    }
    drink.lines = stored_lines(recipe);
    return drink;
}

ImportDrinks::ImportDrinks(store::DrinkStore& store, std::vector<Recipe> recipes, QWidget* parent)
    : QWidget(parent), store_(store), recipes_(std::move(recipes)) {
    setup_import_drinks(this);
    // Closing also deletes the window, so the pointer open_import returns is good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);

    // The comparison needs just the name and the lines. One entry is made per recipe, in order,
    // because the loop below uses offered[row] and equal_drinks_[row] for the recipe at the same
    // row.
    std::vector<store::NewDrink> offered;
    offered.reserve(recipes_.size());
    for (const Recipe& recipe : recipes_) {
        store::NewDrink drink;
        drink.name = recipe.name;
        drink.lines = stored_lines(recipe);
        offered.push_back(std::move(drink));
    }
    equal_drinks_ = store_.equal_drinks(offered);

    // A recipe the file gave before is offered once: the first time. Only a hash of each is
    // held; recipes of one hash are compared line by line.
    QMultiHash<std::size_t, int> file;
    equal_rows_.reserve(recipes_.size());
    for (std::size_t row = 0; row < recipes_.size(); ++row) {
        const Recipe& recipe = recipes_[row];
        const int equal = equal_drinks_[row];
        const std::size_t key = qHash(signature(recipe.name, offered[row].lines));
        int same = -1;
        // Entries with the same key lie next to each other, and the key test ends the walk when it
        // reaches the next key. Two different recipes may share a hash, so same_drink decides. A
        // recipe already in the guide skips the search.
        for (auto it = file.constFind(key); equal == 0 && it != file.cend() && it.key() == key;
             ++it) {
            if (same_drink(recipes_[std::size_t(it.value())], recipe))
                same = same < 0 ? it.value() : std::min(same, it.value());
        }
        // Only a first occurrence is entered, so later repeats point to it and not to one another.
        // If rows 0, 3 and 5 are equal, rows 3 and 5 both get 0 and read "the same as recipe 1
        // above".
        if (same < 0 && equal == 0)
            file.insert(key, int(row));
        equal_rows_.push_back(same);
        // Passing the list to the item's constructor appends the item, so list rows come out in
        // recipe order.
        auto* item = new QListWidgetItem(list_text(recipe, equal, same), Recipe_List);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(equal > 0 || same >= 0 ? Qt::Unchecked : Qt::Checked);
        item->setToolTip(item->text());
    }

    // Connected once the list is filled, so setting up the rows does not run update_ticked each
    // time; it is called once at the end instead. It must come before setCurrentRow(0), whose
    // signal fills the table and the details for the first recipe.
    connect(Recipe_List, &QListWidget::currentRowChanged, this, &ImportDrinks::show_recipe);
    connect(Recipe_List, &QListWidget::itemChanged, this, &ImportDrinks::update_ticked);
    connect(Select_All, &QAbstractButton::clicked, this, &ImportDrinks::select_all);
    connect(Select_None, &QAbstractButton::clicked, this, &ImportDrinks::select_none);
    connect(Import_Button, &QAbstractButton::clicked, this, &ImportDrinks::import_clicked);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &ImportDrinks::cancel_clicked);

    if (!recipes_.empty())
        Recipe_List->setCurrentRow(0);
    update_ticked();
}

ImportDrinks::~ImportDrinks() = default;

// A row outside the list has no item and counts as not ticked.
bool ImportDrinks::is_ticked(int row) const {
    const QListWidgetItem* item = Recipe_List->item(row);
    return item && item->checkState() == Qt::Checked;
}

// Composes the text shown below the table for one recipe. The row is not checked here: show_recipe
// does that before calling.
QString ImportDrinks::details(int row) const {
    const Recipe& recipe = recipes_[std::size_t(row)];
    QStringList text;
    text << ImportDrinks::tr("Name: %1").arg(recipe.name);
    if (recipe.name_cut)
        text << ImportDrinks::tr(
                    "The name was cut to %1 characters; the whole name is kept in the comments.")
                    .arg(platform::kNameLimit);
    if (equal_drinks_[std::size_t(row)] > 0)
        text << ImportDrinks::tr("Already in your guide as drink %1.")
                    .arg(equal_drinks_[std::size_t(row)]);
    else if (equal_rows_[std::size_t(row)] >= 0)
        text << ImportDrinks::tr("The same as recipe %1 of this file, which is imported once.")
                    .arg(equal_rows_[std::size_t(row)] + 1);
    // A count above 1 means the amounts were divided, and the user is told by how many. A count of
    // 0 with a yield present means the yield could not be used as servings, so the amounts stand
    // as given. A recipe with stored values gets no such remark.
    if (recipe.servings > 1)
        text << ImportDrinks::tr("Amounts: for %1 servings, stored per serving.")
                    .arg(recipe.servings);
    else if (recipe.servings == 0 && !recipe.yield.isEmpty() && !recipe.stored)
        text << ImportDrinks::tr(
                    "Amounts: as the recipe gives them; its yield \"%1\" is not a number of "
                    "servings.")
                    .arg(recipe.yield);
    // Cut lines are named one by one, but unsure amounts are only counted, so that the explanation
    // after the loop appears once however many there are.
    int unsure = 0;
    for (std::size_t k = 0; k < recipe.lines.size(); ++k) {
        const RecipeLine& line = recipe.lines[k];
        if (line.cut)
            text << ImportDrinks::tr(
                        "Line %1 was cut to %2 characters; the whole line is kept in the comments.")
                        .arg(k + 1)
                        .arg(platform::kIngredientLimit);
        unsure += line.unsure ? 1 : 0;
    }
    if (unsure > 0)
        text << ImportDrinks::tr("Amounts marked unsure may be read wrongly: the page does not say "
                                 "whether \",\" or \".\" marks its decimals.");
    if (!recipe.left_out.isEmpty())
        text << ImportDrinks::tr("Lines %1 to %2 did not fit (a drink holds %3); they are kept in "
                                 "the comments.")
                    .arg(platform::kLineLimit + 1)
                    .arg(platform::kLineLimit + int(recipe.left_out.size()))
                    .arg(platform::kLineLimit);

    QStringList categories;
    for (const RecipeLine& line : recipe.lines) {
        if (is_category(line))
            categories << line.ingredient;
    }
    if (!categories.isEmpty())
        text << ImportDrinks::tr("Categories: %1").arg(categories.join(QStringLiteral(", ")));
    // The same choice drink_of makes, so the user sees the directions that would be stored.
    const QString directions =
        recipe.stored ? recipe.stored->directions.value_or(QString()) : recipe.directions();
    // Blank lines are dropped so they do not use up a step number. The comments further down are
    // split without that and keep theirs.
    const QStringList steps = directions.split(kLineEnd, Qt::SkipEmptyParts);
    if (!steps.isEmpty()) {
        text << ImportDrinks::tr("Directions:");
        for (int k = 0; k < steps.size(); ++k)
            text << ImportDrinks::tr("%1. %2").arg(k + 1).arg(steps[k]);
    }
    const QString comments = stored_comments(recipe);
    if (!comments.isEmpty())
        text << ImportDrinks::tr("Comments:") << comments.split(kLineEnd);
    return text.join(QLatin1Char('\n'));
}

void ImportDrinks::show_recipe(int row) {
    // Both panes are emptied before the row is checked, so having no current row, which arrives as
    // -1, leaves them blank instead of showing the previous recipe.
    Line_Table->setRowCount(0);
    Details->clear();
    if (row < 0 || row >= int(recipes_.size()))
        return;
    const Recipe& recipe = recipes_[std::size_t(row)];
    Line_Table->setRowCount(int(recipe.lines.size()));
    for (int k = 0; k < int(recipe.lines.size()); ++k) {
        const RecipeLine& line = recipe.lines[std::size_t(k)];
        // The order must match the table's columns, and the loop below relies on there being five
        // cells.
        const QString cells[] = {amount_text(line), line.unit, line.ingredient, line.source,
                                 line_note(line)};
        for (int column = 0; column < 5; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            cell->setToolTip(cells[column]);
            Line_Table->setItem(k, column, cell);
        }
    }
    Details->setPlainText(details(row));
}

// Ticks the rows the constructor left unticked as well. Each row that changes raises itemChanged,
// so update_ticked keeps the count and the button right without a call here.
void ImportDrinks::select_all() {
    for (int row = 0; row < Recipe_List->count(); ++row)
        Recipe_List->item(row)->setCheckState(Qt::Checked);
}

void ImportDrinks::select_none() {
    for (int row = 0; row < Recipe_List->count(); ++row)
        Recipe_List->item(row)->setCheckState(Qt::Unchecked);
}

// Counts afresh from the list each time, so there is no running total to fall out of step. Import
// is enabled only while at least one row is ticked.
void ImportDrinks::update_ticked() {
    int ticked = 0;
    for (int row = 0; row < Recipe_List->count(); ++row)
        ticked += is_ticked(row) ? 1 : 0;
    Ticked_Count->setText(ImportDrinks::tr("Ticked: %1 of %2").arg(ticked).arg(recipes_.size()));
    Import_Button->setEnabled(ticked > 0);
}

// Collects the ticked recipes in file order, so they are appended in that order. The window closes
// only after a complete import; on a cancel or a failure it stays open with its ticks as they
// were.
void ImportDrinks::import_clicked() {
    std::vector<store::NewDrink> drinks;
    for (int row = 0; row < int(recipes_.size()); ++row) {
        if (is_ticked(row))
            drinks.push_back(drink_of(recipes_[std::size_t(row)]));
    }
    if (drinks.empty())
        return;
    try {
        // Refused before anything is stored, the marks on screen included.
        store_.check_numbers_left(drinks.size());
        // The marks on screen go into their drink first, as stepping to another drink does;
        // if they cannot be stored, nothing is imported.
        store_.Save_Tried_Rating();
        // Receives the number of the first drink added, or 0 if the user cancelled. The inner
        // block ends the progress before a message is shown or the drink is loaded.
        int first = 0;
        {
            platform::Progress progress(this, platform::program_title(),
                                        ImportDrinks::tr("Importing drinks..."),
                                        int(drinks.size()));
            first =
                store_.append_drinks(drinks, [&progress](int done) { return progress.step(done); });
        }
        if (first == 0) {
            wording::tell_backup_problem(this, store_);
            return; // cancelled: nothing was written, the window stays for another try
        }
        store_.Load_Drink(first);
    } catch (...) {
        wording::tell_failure(this);
        wording::tell_backup_problem(this, store_);
        return;
    }
    // Told before close(), because the message uses this window as its parent.
    wording::tell_backup_problem(this, store_);
    close();
}

void ImportDrinks::cancel_clicked() {
    close();
}

void ImportDrinks::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does, so it is handled here. Escape
    // together with a modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns null if the user picks no file or the file yields no recipe. Otherwise it returns the
// window already shown, which deletes itself on closing.
ImportDrinks* open_import(QWidget* parent, store::DrinkStore& store) {
    const QString path = platform::dialogs().ask_open_file(
        parent, ImportDrinks::tr("Import Drinks"),
        ImportDrinks::tr("Recipes (*.html *.htm *.json *.jsonld);;All files (*)"));
    if (path.isEmpty())
        return nullptr;
    const QString name = QDir::toNativeSeparators(QFileInfo(path).fileName());

    ReadResult result;
    {
        // The progress is created at the first report, because the total is not known sooner. The
        // block destroys it before any message or the import window appears.
        std::unique_ptr<platform::Progress> progress;
        result = read_recipe_file(path, [&](int done, int total) {
            if (!progress)
                progress = std::make_unique<platform::Progress>(
                    parent, platform::program_title(), ImportDrinks::tr("Reading recipes..."),
                    total);
            return progress->step(done);
        });
    }
    const QString problems = problems_text(name, result.problems);
    // After a cancelled reading the problem text can be empty too, and then nothing is said.
    if (result.recipes.empty()) {
        if (!problems.isEmpty())
            tell(parent, problems, platform::MessageIcon::Warning);
        return nullptr;
    }
    if (!problems.isEmpty())
        tell(parent,
             ImportDrinks::tr(
                 "Part of %1 could not be read; the recipes that could are offered.\r\r%2")
                 .arg(name, problems),
             platform::MessageIcon::Warning);

    auto* window = new ImportDrinks(store, std::move(result.recipes), parent);
    // A widget with a parent would otherwise be drawn inside it. The flag makes it a window of its
    // own, while the parent still owns it.
    window->setWindowFlag(Qt::Window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace exchange
