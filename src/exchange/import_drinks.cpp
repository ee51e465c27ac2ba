#include "exchange/import_drinks.h"

#include "exchange/line_reader.h"
#include "platform/command3d.h"
#include "platform/dialogs.h"
#include "platform/program_info.h"
#include "platform/progress.h"
#include "platform/window.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "wording/file_messages.h"
#include "wording/store_notices.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace exchange {

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;
const QString kFileFilter = QStringLiteral("Recipes (*.html *.htm *.json *.jsonld);;All files (*)");

std::vector<store::NewLine> stored_lines(const Recipe& recipe) {
    std::vector<store::NewLine> lines;
    for (const RecipeLine& line : recipe.lines)
        lines.push_back({line.quantity, line.unit, line.ingredient});
    return lines;
}

QString list_text(const Recipe& recipe, bool in_guide) {
    QString text = recipe.name.isEmpty() ? QStringLiteral("(no name)") : recipe.name;
    if (in_guide)
        text += QStringLiteral(" (already in your guide)");
    return text;
}

bool anything_cut(const Recipe& recipe) {
    if (recipe.name_cut || recipe.lines_left_out > 0)
        return true;
    for (const RecipeLine& line : recipe.lines) {
        if (line.cut)
            return true;
    }
    return false;
}

QString cut_notes(const Recipe& recipe, int equal_drink) {
    QStringList notes;
    if (equal_drink > 0)
        notes << QStringLiteral("Already in your guide as drink %1.").arg(equal_drink);
    if (recipe.name_cut)
        notes << QStringLiteral("The name was cut to %1 characters.").arg(kNameLimit);
    for (std::size_t k = 0; k < recipe.lines.size(); ++k) {
        if (recipe.lines[k].cut)
            notes << QStringLiteral("Line %1 was cut to fit: an ingredient holds at most %2 "
                                    "characters, a unit %3.")
                         .arg(k + 1)
                         .arg(kIngredientLimit)
                         .arg(kUnitLimit);
    }
    if (recipe.lines_left_out > 0)
        notes << QStringLiteral("%1 more lines were left out: a drink holds at most %2.")
                     .arg(recipe.lines_left_out)
                     .arg(kLineLimit);
    return notes.join(QLatin1Char('\n'));
}

QString where(int block) {
    return block > 0 ? QStringLiteral("JSON-LD block %1: ").arg(block) : QString();
}

QString problem_text(const QString& name, const ReadProblem& p) {
    switch (p.kind) {
    case Problem::TooLarge:
        return QStringLiteral("The file %1 is %2 MB. Files of at most %3 MB can be imported.")
            .arg(name)
            .arg(double(p.detail.toLongLong()) / double(kMegabyte), 0, 'f', 1)
            .arg(kMaxImportBytes / kMegabyte);
    case Problem::Unreadable:
        return QStringLiteral("The file %1 could not be read: %2")
            .arg(name, wording::FileMessages::reason(p.file));
    case Problem::NotUtf8:
        return where(p.block) + QStringLiteral("The text is not UTF-8, so it cannot be read.");
    case Problem::NotJson:
        return where(p.block) + QStringLiteral("The text is not valid JSON: %1").arg(p.detail);
    case Problem::TooDeep:
        return where(p.block) + QStringLiteral("The JSON is nested too deeply to be read.");
    case Problem::NoJsonLd:
        return QStringLiteral("The page %1 holds no recipe data: it has no "
                              "<script type=\"application/ld+json\"> block.")
            .arg(name);
    case Problem::NoRecipe:
        return QStringLiteral("The file %1 holds no schema.org Recipe.").arg(name);
    case Problem::WrongType:
        return where(p.block) + QStringLiteral("The recipe \"%1\" was left out: its \"%2\" is not "
                                               "of the kind a recipe has there.")
                                    .arg(p.recipe, p.detail);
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

Import_Drinks::Import_Drinks(store::DrinkStore& store, std::vector<Recipe> recipes, QWidget* parent)
    : QWidget(parent), store_(store), recipes_(std::move(recipes)) {
    setup_import_drinks(this);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);

    {
        std::vector<store::NewDrink> offered;
        offered.reserve(recipes_.size());
        for (const Recipe& recipe : recipes_)
            offered.push_back({recipe.name, {}, {}, false, {}, stored_lines(recipe)});
        equal_drinks_ = store_.equal_drinks(offered);
    }

    for (std::size_t row = 0; row < recipes_.size(); ++row) {
        const Recipe& recipe = recipes_[row];
        const int equal = equal_drinks_[row];
        auto* item = new QListWidgetItem(list_text(recipe, equal > 0), Recipe_List);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(equal > 0 ? Qt::Unchecked : Qt::Checked);
        if (anything_cut(recipe))
            item->setToolTip(QStringLiteral("Cut to fit: see the notes beside the lines."));
    }

    connect(Recipe_List, &QListWidget::currentRowChanged, this, &Import_Drinks::show_recipe);
    connect(Recipe_List, &QListWidget::itemChanged, this, &Import_Drinks::update_import_button);
    connect(Import_Button, &QAbstractButton::clicked, this, &Import_Drinks::import_clicked);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &Import_Drinks::cancel_clicked);

    if (!recipes_.empty())
        Recipe_List->setCurrentRow(0);
    update_import_button();
}

Import_Drinks::~Import_Drinks() = default;

bool Import_Drinks::is_ticked(int row) const {
    const QListWidgetItem* item = Recipe_List->item(row);
    return item && item->checkState() == Qt::Checked;
}

void Import_Drinks::show_recipe(int row) {
    Line_Table->setRowCount(0);
    Notes->clear();
    if (row < 0 || row >= int(recipes_.size()))
        return;
    const Recipe& recipe = recipes_[std::size_t(row)];
    Line_Table->setRowCount(int(recipe.lines.size()));
    for (int k = 0; k < int(recipe.lines.size()); ++k) {
        const RecipeLine& line = recipe.lines[std::size_t(k)];
        const QString cells[] = {QString::number(line.quantity, 'g', 6), line.unit, line.ingredient,
                                 line.source};
        for (int column = 0; column < 4; ++column)
            Line_Table->setItem(k, column, new QTableWidgetItem(cells[column]));
    }
    Notes->setText(cut_notes(recipe, equal_drinks_[std::size_t(row)]));
}

void Import_Drinks::update_import_button() {
    bool any = false;
    for (int row = 0; row < Recipe_List->count() && !any; ++row)
        any = is_ticked(row);
    Import_Button->setEnabled(any);
}

void Import_Drinks::import_clicked() {
    std::vector<store::NewDrink> drinks;
    for (int row = 0; row < int(recipes_.size()); ++row) {
        if (!is_ticked(row))
            continue;
        const Recipe& recipe = recipes_[std::size_t(row)];
        drinks.push_back({recipe.name, recipe.directions, recipe.comments, recipe.tried,
                          recipe.rating, stored_lines(recipe)});
    }
    if (drinks.empty())
        return;
    try {
        // The marks on screen go into their drink first, as stepping to another drink does;
        // if they cannot be stored, nothing is imported.
        store_.Save_Tried_Rating();
        int first = 0;
        {
            platform::Progress progress(this, platform::program_title(),
                                        QStringLiteral("Importing drinks..."), int(drinks.size()));
            first =
                store_.append_drinks(drinks, [&progress](int done) { return progress.step(done); });
        }
        if (first == 0) {
            wording::tell_backup_problem(this, store_);
            return; // cancelled: nothing was written, the window stays for another try
        }
        store_.Load_Drink(first);
    } catch (const store::StoreError& error) {
        wording::tell_store_error(this, error);
        wording::tell_backup_problem(this, store_);
        return;
    }
    wording::tell_backup_problem(this, store_);
    close();
}

void Import_Drinks::cancel_clicked() {
    close();
}

void Import_Drinks::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

Import_Drinks* open_import(QWidget* parent, store::DrinkStore& store) {
    const QString path =
        platform::dialogs().ask_open_file(parent, QStringLiteral("Import Drinks"), kFileFilter);
    if (path.isEmpty())
        return nullptr;
    const QString name = QDir::toNativeSeparators(QFileInfo(path).fileName());

    ReadResult result;
    {
        std::unique_ptr<platform::Progress> progress;
        result = read_recipe_file(path, [&](int done, int total) {
            if (!progress)
                progress = std::make_unique<platform::Progress>(
                    parent, platform::program_title(), QStringLiteral("Reading recipes..."), total);
            return progress->step(done);
        });
    }
    const QString problems = problems_text(name, result.problems);
    if (result.recipes.empty()) {
        if (!problems.isEmpty())
            tell(parent, problems, platform::MessageIcon::Warning);
        return nullptr;
    }
    if (!problems.isEmpty())
        tell(parent,
             QStringLiteral("Part of %1 could not be read; the recipes that could are offered."
                            "\r\r%2")
                 .arg(name, problems),
             platform::MessageIcon::Warning);

    auto* window = new Import_Drinks(store, std::move(result.recipes), parent);
    window->setWindowFlag(Qt::Window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace exchange
