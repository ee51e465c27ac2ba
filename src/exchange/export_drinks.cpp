/*
 * Turns drinks held in the database into a JSON-LD or plain text file, and offers the dialog in
 * which the user picks both. The dialog only collects choices: export_chosen reads them, closes
 * the dialog, asks for a path, has the store save the marks on screen and then calls write_drinks.
 * That function pulls one drink at a time from StoredDrinks into a RecipeWriter and passes the
 * writer's pending text on to a WholeFileWriter in chunks, so the whole guide need not be in
 * memory at once. Store and file errors end up as text in an ExportOutcome, which export_chosen
 * shows only when the result is Failed.
 */
#include "exchange/export_drinks.h"

#include "platform/dialogs.h"
#include "platform/progress.h"
#include "platform/whole_file.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "store/stored_drinks.h"
#include "wording/file_messages.h"
#include "wording/store_messages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace exchange {

// The context is spelled out because this is a free function; it matches the one tr() uses inside
// ExportDrinks, so the title is looked up among the dialog's other texts.
QString export_title() {
    return QCoreApplication::translate("exchange::ExportDrinks", "Export Drinks");
}

namespace {

// Bytes gathered before each write: few system calls, little memory.
constexpr qsizetype kWriteChunk = 1 << 20;

// A slash in the name would read as a folder, so it becomes a hyphen: " Gin/Rum " as JSON-LD
// suggests Gin-Rum.jsonld in the home folder. A blank name, which is also what an export of all
// drinks passes, suggests Drinks.
QString suggested_path(const QString& drink_name, ExportFormat format) {
    QString name = drink_name.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Drinks");
    return QDir::home().filePath(name + (format == ExportFormat::JsonLd ? QStringLiteral(".jsonld")
                                                                        : QStringLiteral(".txt")));
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Adding the buttons to the box's layout makes the box their parent in place of the dialog. Radio
// buttons exclude each other only among siblings, so this is what separates the drinks pair from
// the format pair.
QGroupBox* group(QWidget* parent, const QString& title, QRadioButton* first, QRadioButton* second) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    return box;
}

} // namespace

ExportOutcome write_drinks(store::DrinkDatabase& database, std::optional<int> only,
                           ExportFormat format, const ShownSettings& settings, const QString& path,
                           const ExportProgress& progress) {
    ExportOutcome outcome;
    // Returns a copy of the outcome with the error filled in. The count of drinks handled so far
    // stays in it, although no file was put in place.
    const auto failed = [&outcome](const QString& error) {
        outcome.result = ExportOutcome::Result::Failed;
        outcome.error = error;
        return outcome;
    };
    // Until commit() succeeds, leaving drops the half-written copy and leaves the place as it
    // was.
    platform::WholeFileWriter file(path);
    if (!file.problem().ok())
        return failed(wording::FileMessages::not_written(file.problem()));
    try {
        store::StoredDrinks drinks(database, only);
        RecipeWriter writer(format, settings);
        store::StoredDrink drink;
        // Gives pending text to the file and returns false only if that write fails. With `all`
        // false it waits until a full chunk has gathered; with `all` true it writes whatever is
        // left. Empty text counts as success without a write.
        auto write = [&](bool all) {
            const QByteArray& chunk = writer.pending();
            if ((!all && chunk.size() < kWriteChunk) || chunk.isEmpty())
                return true;
            const bool written = file.write(chunk);
            // Called only after the file has had the chunk, since this tells the writer that its
            // pending text is dealt with.
            writer.written_out();
            return written;
        };
        while (drinks.next(drink)) {
            writer.add(drink);
            if (!write(false))
                return failed(wording::FileMessages::not_written(file.problem()));
            ++outcome.drinks;
            // An empty callback tests false and is skipped. The drink is counted before the call,
            // so the first report is 1 and the last can equal the total; a false answer cancels
            // even then.
            if (progress && !progress(outcome.drinks, drinks.count())) {
                file.cancel();
                outcome.result = ExportOutcome::Result::Cancelled;
                return outcome;
            }
        }
        // The writer finishes its text before the last write, so whatever end() adds goes out
        // together with the remainder that never filled a chunk.
        writer.end();
        if (!write(true))
            return failed(wording::FileMessages::not_written(file.problem()));
    } catch (const store::StoreError& error) {
        return failed(wording::StoreMessages::text(error));
    }
    // A full run of writes is not yet success: the file takes its place only here, and a problem
    // at this step still turns the result into Failed.
    const platform::FileProblem problem = file.commit();
    if (!problem.ok())
        return failed(wording::FileMessages::not_written(problem));
    return outcome;
}

ExportDrinks::ExportDrinks(store::DrinkStore& store, QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("ExportDrinks"));
    setWindowTitle(export_title());

    o_shown_drink = option(this, "o_shown_drink", tr("The &shown drink"));
    o_all_drinks = option(this, "o_all_drinks", tr("&All drinks"));
    o_json_ld = option(this, "o_json_ld", tr("&JSON-LD recipes (schema.org)"));
    o_plain_text = option(this, "o_plain_text", tr("Plain &text"));
    // With the window blanked for a new drink, no drink is shown to export.
    const bool drink_shown = store_.shown_index() != 0;
    o_shown_drink->setEnabled(drink_shown);

    auto* buttons = new QDialogButtonBox(this);
    b_export = buttons->addButton(tr("&Export..."), QDialogButtonBox::AcceptRole);
    b_export->setObjectName(QStringLiteral("b_export"));
    b_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    b_cancel->setObjectName(QStringLiteral("b_cancel"));
    // Export goes to export_chosen and not straight to accept(), because the choices are read
    // first; export_chosen then calls accept() itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDrinks::export_chosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(this, tr("Drinks"), o_shown_drink, o_all_drinks));
    layout->addWidget(group(this, tr("Format"), o_json_ld, o_plain_text));
    layout->addWidget(buttons);
    // Checked once in their groups: each pair is exclusive only among itself.
    (drink_shown ? o_shown_drink : o_all_drinks)->setChecked(true);
    o_json_ld->setChecked(true);
    // Taken last, when the layout holds both groups and the buttons, so the hint covers them all.
    setFixedSize(sizeHint());
}

void ExportDrinks::export_chosen() {
    // The dialog is closed before the file question, so that question, the progress and a failure
    // message belong to the dialog's parent instead.
    QWidget* owner = parentWidget();
    const ExportFormat format =
        o_json_ld->isChecked() ? ExportFormat::JsonLd : ExportFormat::PlainText;
    const std::optional<int> only =
        o_shown_drink->isChecked() ? std::optional<int>(store_.shown_index()) : std::nullopt;
    const store::DrinkView& view = store_.drink_view();
    const ShownSettings settings{view.servings_text(), view.english_units()
                                                           ? quantities::UnitSystem::English
                                                           : quantities::UnitSystem::Metric};
    const QString name = only ? view.shown_drink_name() : QString();
    accept();

    const QString path = platform::dialogs().ask_save_file(
        owner, export_title(), suggested_path(name, format),
        format == ExportFormat::JsonLd ? tr("JSON-LD files (*.jsonld *.json)")
                                       : tr("Text files (*.txt)"));
    // No path means the user backed out. Nothing has been touched yet, since the marks are stored
    // only after this point.
    if (path.isEmpty())
        return;

    ExportOutcome outcome;
    try {
        // The marks on screen go out with the drink, so they are stored first, as Next does.
        store_.Save_Tried_Rating();
    } catch (const store::StoreError& error) {
        outcome.result = ExportOutcome::Result::Failed;
        outcome.error = wording::StoreMessages::text(error);
    }
    // The result starts as Written, so it is Failed here only if storing the marks went wrong. The
    // progress lives in this block and is gone before a failure message appears.
    if (outcome.result != ExportOutcome::Result::Failed) {
        platform::Progress progress(owner, export_title(), tr("Exporting drinks..."));
        outcome =
            write_drinks(store_.database(), only, format, settings, path,
                         [&progress](int done, int total) { return progress.step(done, total); });
    }
    if (outcome.result == ExportOutcome::Result::Failed)
        platform::dialogs().inform(owner, export_title(),
                                   tr("The drinks were not exported.\r\r%1").arg(outcome.error),
                                   platform::MessageIcon::Warning);
}

} // namespace exchange
