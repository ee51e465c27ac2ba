#pragma once
// One schema.org Recipe object, as JSON-LD gives it, mapped onto what the guide stores: the
// name, the lines (read by line_reader.h, for one serving), the steps, the categories as hidden
// lines, and what had to be cut or left out to fit the guide's boxes, kept whole beside it.
// Properties that cannot be read are skipped; only a name or lines of the wrong kind refuse a
// recipe. A recipe from this program's own export carries the drink exactly as stored.
#include "exchange/line_reader.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace exchange {

struct RecipeLine {
    double quantity = 0;
    QString unit;
    QString ingredient; // as stored: cut to the box when it was longer
    QString source;     // the text it was read from, whole, as the page had it
    bool cut = false;
    bool unsure = false; // the page's language did not settle its ',' or '.'
    bool null_quantity = false, null_unit = false, null_ingredient = false; // own export only
};

// A drink as stored, from this program's own export: every value as it was, nulls included.
struct StoredValues {
    std::optional<QString> name, directions, comments, rating; // nullopt: null
    std::optional<bool> tried;
};

struct Recipe {
    int position = 0; // among the file's recipes, from 1
    QString name;     // cut to the box
    QString whole_name;
    bool name_cut = false;
    QStringList steps;   // the directions, one step a paragraph
    QString description; // plain
    QString yield;       // recipeYield as the page gives it, plain; empty when none
    double servings = 0; // the yield's count of servings, which the amounts were divided by; 0
                         // when the yield is no such count
    std::vector<RecipeLine> lines; // at most kLineLimit, the hidden category lines included
    QStringList left_out;          // lines past the limit, as the page had them
    std::optional<StoredValues> stored;

    QString directions() const { return steps.join(QStringLiteral("\r\n")); }
};

// A property of the wrong kind where the recipe cannot do without it.
struct WrongType {
    QString property;
};

// Throws WrongType.
Recipe map_recipe(const QJsonObject& object, DecimalMark mark);

// The decimal mark a language writes ("de", "en-GB", "pt_BR"); Unknown for an empty or unknown
// one.
DecimalMark decimal_mark(const QString& language);

bool is_recipe_type(const QJsonValue& type);

} // namespace exchange
