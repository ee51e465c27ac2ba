#pragma once
// Export Drinks: the shown drink or every drink written into a file the user names, as
// JSON-LD recipes or as plain text. The file appears whole or not at all: it is written beside
// its place and moved there once complete, so a failed or cancelled export leaves whatever was
// there before.
#include "exchange/recipe_writer.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QRadioButton;
class QPushButton;

namespace store {
class DrinkDatabase;
class DrinkStore;
} // namespace store

namespace exchange {

// The export's title, on its dialog and its messages, in the user's language.
QString export_title();

struct ExportOutcome {
    enum class Result { Written, Cancelled, Failed } result = Result::Written;
    int drinks = 0;
    QString error; // why it failed, for the user
};

// Told after each drink with the count written and the count in all; false stops the export.
using ExportProgress = std::function<bool(int done, int total)>;

// Writes the drinks (all, or the one numbered `only`) into `path`. Nothing is thrown.
ExportOutcome write_drinks(store::DrinkDatabase& database, std::optional<int> only,
                           ExportFormat format, const ShownSettings& settings, const QString& path,
                           const ExportProgress& progress = {});

// The dialog of File > Export Drinks: which drinks and which format. Export asks for the file,
// stores the marks on screen first (so the shown drink goes out as it is shown), and writes it
// with a progress dialog that can be cancelled once the work takes longer than a moment.
class ExportDrinks : public QDialog {
    Q_OBJECT
public:
    explicit ExportDrinks(store::DrinkStore& store, QWidget* parent = nullptr);

    QRadioButton* o_shown_drink = nullptr;
    QRadioButton* o_all_drinks = nullptr;
    QRadioButton* o_json_ld = nullptr;
    QRadioButton* o_plain_text = nullptr;
    QPushButton* b_export = nullptr;
    QPushButton* b_cancel = nullptr;

public Q_SLOTS:
    // The Export button; the dialog closes first, whatever comes of it.
    void export_chosen();

private:
    store::DrinkStore& store_;
};

} // namespace exchange
