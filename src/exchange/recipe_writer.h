#pragma once
// Drinks written out for other programs: as schema.org Recipe objects in JSON-LD, or as plain
// text the way Copy puts a drink on the clipboard. Free of widgets: the writers turn stored
// drinks into bytes and the export (export_drinks.h) puts them into a file.
//
// Beside the schema.org properties each recipe carries the drink exactly as stored under the
// program's own context ("tapwright:"), so that reading an export back gives the same drinks.
#include "quantities/units.h"

#include <QByteArray>
#include <QString>

namespace store {
struct StoredDrink;
}

namespace exchange {

inline const QString kTapwrightContext = QStringLiteral("https://example.org/tapwright/");

// Appends the drink as one Recipe object in JSON; its ingredients are listed at one serving in
// the unit system.
void write_recipe(QByteArray& out, const store::StoredDrink& drink, quantities::UnitSystem system);

// How the main window would show the drink for Copy: the servings box's text and the unit
// system chosen there.
struct ShownSettings {
    QString servings = QStringLiteral("1");
    quantities::UnitSystem system = quantities::UnitSystem::English;
};

// The drink as Copy would put it on the clipboard were it shown with these settings.
QString drink_copy_text(const store::StoredDrink& drink, const ShownSettings& settings);

enum class ExportFormat { JsonLd, PlainText };

// Builds the file's bytes one drink at a time, so that a large export never holds the whole
// file: add() for each drink, then end(); pending() is what was built since the last
// written_out(), which keeps the room for the next bytes.
class RecipeWriter {
public:
    RecipeWriter(ExportFormat format, const ShownSettings& settings);

    void add(const store::StoredDrink& drink);
    void end();
    const QByteArray& pending() const { return pending_; }
    void written_out() { pending_.resize(0); }

private:
    ExportFormat format_;
    ShownSettings settings_;
    QByteArray pending_;
    int written_ = 0;
};

} // namespace exchange
