/*
 * Turns one JSON-LD object into a Recipe, and helps callers tell which objects are recipes and
 * which decimal mark a language uses. A recipe that carries the program's own "lines" property is
 * taken over as stored; any other goes through the plain-text functions, the yield count, the
 * ingredient reader and the length limits. The two ways meet again at the limit on the number of
 * lines. Missing values mostly read as empty, while values of a kind that cannot be used throw
 * WrongType with the property's name, which ends the mapping of that recipe.
 */
#include "exchange/recipe_mapping.h"

#include "exchange/plain_text.h"
#include "platform/characters.h"
#include "platform/field_limits.h"
#include "quantities/units.h"

#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace exchange {

namespace {

// own() joins either of these directly with a property's name, so the one must keep its colon and
// the other its closing slash. The short form is also the one that WrongType reports.
const QString kOwnPrefix = QStringLiteral("tapwright:");
const QString kOwnBase = QStringLiteral("https://example.org/tapwright/");

QString from_std(const std::string& text) {
    return QString::fromStdString(text);
}

QString plain(const QString& html) {
    return from_std(plain_line(html.toStdString()));
}

QStringList split_lines(const std::string& text) {
    // CR LF is the joint that plain_paragraphs and plain_blocks put between paragraphs, so this
    // undoes it. Skipping empty parts makes an empty text give no lines rather than one empty
    // line.
    return from_std(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A text a property holds, as far as one can be read: a string, a number written as text, a
// value object's value ({"@value": ...}, a QuantitativeValue's "value"), the first text of a
// list. Anything else reads as no text.
QString text_of(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Fifteen significant digits write 0.1 as "0.1", without the binary rounding tail that
        // seventeen would show.
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Array:
        for (const QJsonValue item : value.toArray()) {
            QString text = text_of(item);
            if (!text.isEmpty())
                return text;
        }
        return {};
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // The order of the keys decides, and the first that holds a string or a number wins, even
        // an empty string. A key that holds an object or a list is passed over: {"value": {},
        // "name": "Gin"} reads as "Gin".
        for (const char* key : {"@value", "value", "text", "name"}) {
            const QJsonValue inner = object.value(QLatin1String(key));
            if (inner.isString() || inner.isDouble())
                return text_of(inner);
        }
        return {};
    }
    default:
        return {};
    }
}

// The name must be text: a recipe named by an object or a list of objects is refused.
QString name_of(const QJsonValue& value) {
    // A missing or null name must not throw: map_recipe calls this before it knows whether the
    // drink is a stored one, and a stored drink may have a null name.
    if (value.isUndefined() || value.isNull())
        return {};
    QString text = text_of(value);
    if (text.isEmpty() && !(value.isString() || value.isArray()))
        throw WrongType{QStringLiteral("name")};
    return text;
}

bool has_text(const QString& step) {
    for (const QChar c : step) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

void add_steps(QStringList& out, const QStringList& paragraphs) {
    for (const QString& p : paragraphs) {
        // "<p>…</p>, <p>…</p>" leaves the commas between the steps: they are no steps.
        if (has_text(p))
            out << p;
    }
}

// Steps: a text gives one a paragraph (its line breaks are the page's own splits); each item
// of a list and each HowToStep gives one, split only where its markup splits it.
void add_instructions(const QJsonValue& value, QStringList& out, bool in_list, int depth = 0) {
    // Each list, each itemListElement and each step's text goes one level down: the text of a step
    // in a plain list is read at depth 2. What lies deeper than 32 is dropped without an error,
    // which bounds the recursion.
    if (depth > 32)
        return;
    if (value.isString() || value.isDouble()) {
        // "Stir.", a line feed and "Strain." make two steps when they are the whole instructions,
        // but the one step "Stir. Strain." as an item of a list.
        const std::string html = text_of(value).toStdString();
        add_steps(out, split_lines(in_list ? plain_blocks(html) : plain_paragraphs(html)));
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            add_instructions(item, out, true, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject step = value.toObject();
    const QJsonValue elements = step.value(QLatin1String("itemListElement"));
    if (!elements.isUndefined()) {
        // A HowToSection (or an ItemList): its name heads its steps.
        add_steps(out, split_lines(
                           plain_blocks(text_of(step.value(QLatin1String("name"))).toStdString())));
        add_instructions(elements, out, true, depth + 1);
        return;
    }
    // A step may have only a name, which then serves as its text. The text goes back through this
    // function as a string, so the branch for strings above splits it, and an empty one adds no
    // step.
    QString text = text_of(step.value(QLatin1String("text")));
    if (text.isEmpty())
        text = text_of(step.value(QLatin1String("name")));
    add_instructions(QJsonValue(text), out, true, depth + 1);
}

// The ingredient texts as the page has them, made plain: each item of a list, or each line of
// one text. Lines of another kind refuse the recipe.
QStringList ingredient_texts(const QJsonObject& recipe) {
    // The name is kept beside the value so that WrongType names the property really read. The
    // second name is tried only if the first is missing or null; an empty list under the first
    // stands as no ingredients.
    QString property = QStringLiteral("recipeIngredient");
    QJsonValue value = recipe.value(property);
    if (value.isUndefined() || value.isNull()) {
        property = QStringLiteral("ingredients");
        value = recipe.value(property);
    }
    QStringList texts;
    if (value.isString()) {
        texts = split_lines(plain_paragraphs(value.toString().toStdString()));
    } else if (value.isArray()) {
        // An item is made one line, so a line break or a block tag inside it becomes a blank and
        // does not start another ingredient.
        for (const QJsonValue item : value.toArray()) {
            const QString text = plain(text_of(item));
            if (!text.isEmpty())
                texts << text;
        }
    } else if (!value.isUndefined() && !value.isNull()) {
        throw WrongType{property};
    }
    return texts;
}

// A yield that counts servings ("8", "Serves 8", "8 servings", "Makes 4 drinks", "4-6
// portions"): the count; 0 for any other yield ("1 loaf", "2 litres").
double serving_count(const QString& yield) {
    // The pattern must match the whole yield, so a word outside the list after the number refuses
    // it: "1 loaf" gives 0, while a bare "8" counts. Of a range only the first number is captured:
    // "4-6 portions" gives 4.
    static const QRegularExpression count(
        QStringLiteral("^(?:(?:serves|serving|servings|makes|yield|yields|for)\\s*:?\\s*)?"
                       "(\\d+(?:[.,]\\d+)?)(?:\\s*(?:-|\\x{2013}|to)\\s*\\d+(?:[.,]\\d+)?)?\\s*"
                       "(?:(?:servings?|portions?|people|persons?|pers\\.?|drinks?|cocktails?|"
                       "glasses|glass|shots?|guests?|serves)\\b.*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = count.match(yield.trimmed());
    if (!match.hasMatch())
        return 0;
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = number.toDouble();
    return std::isfinite(value) && value > 0 ? value : 0;
}

// The yield's text and its count: the first text of a list that counts servings, else the
// first text.
std::pair<QString, double> yield_of(const QJsonValue& value) {
    // ["1 loaf", "8 servings"] gives "8 servings" with 8; ["1 loaf", "2 litres"] gives "1 loaf"
    // with 0. Empty texts at the front are replaced by the next one read.
    if (value.isArray()) {
        std::pair<QString, double> first;
        for (const QJsonValue item : value.toArray()) {
            std::pair<QString, double> read = yield_of(item);
            if (read.second > 0)
                return read;
            if (first.first.isEmpty())
                first = read;
        }
        return first;
    }
    QString text = plain(text_of(value));
    if (value.isObject()) {
        // A QuantitativeValue: its value and its unit.
        const QString unit = plain(text_of(value.toObject().value(QLatin1String("unitText"))));
        // The unit is added before the count is taken, since it decides whether servings are
        // meant: a value of 8 with "servings" counts 8, a value of 2 with "litres" counts 0.
        if (!unit.isEmpty())
            text += QLatin1Char(' ') + unit;
    }
    return {text, serving_count(text)};
}

// Only a single text is split at its commas: "Cocktail, Gin" gives two categories, but as an item
// of a list it stays one.
QStringList categories_of(const QJsonValue& value) {
    QStringList names;
    if (value.isArray()) {
        for (const QJsonValue c : value.toArray())
            names << text_of(c);
    } else {
        names = text_of(value).split(QLatin1Char(','));
    }
    QStringList out;
    for (const QString& name : names) {
        const QString category = plain(name);
        if (!category.isEmpty())
            out << category;
    }
    return out;
}

// The program's own property, in its short or its expanded form.
QJsonValue own(const QJsonObject& recipe, const char* name) {
    const QString key = QLatin1String(name);
    // A null in the short form counts as present and is returned, so a stored null is not replaced
    // by the expanded form.
    const QJsonValue short_form = recipe.value(kOwnPrefix + key);
    return short_form.isUndefined() ? recipe.value(kOwnBase + key) : short_form;
}

// A stored text: a string, or null.
std::optional<QString> own_text(const QJsonObject& recipe, const char* name) {
    // Null and missing differ here: a stored null gives nullopt, a missing property an empty text.
    // Any other kind refuses the recipe.
    const QJsonValue value = own(recipe, name);
    if (value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    if (value.isUndefined())
        return QString(QLatin1String(""));
    throw WrongType{kOwnPrefix + QLatin1String(name)};
}

std::vector<RecipeLine> own_lines(const QJsonValue& value) {
    const QString property = kOwnPrefix + QStringLiteral("lines");
    if (!value.isArray())
        throw WrongType{property};
    std::vector<RecipeLine> lines;
    for (const QJsonValue item : value.toArray()) {
        const QJsonObject line = item.toObject();
        const QJsonValue quantity = line.value(QLatin1String("quantity"));
        const QJsonValue unit = line.value(QLatin1String("unit"));
        const QJsonValue ingredient = line.value(QLatin1String("ingredient"));
        // A missing key is undefined, which is neither a value nor null, so each line must have
        // all three keys. One bad line refuses the whole recipe.
        if (!item.isObject() || !(quantity.isDouble() || quantity.isNull()) ||
            !(unit.isString() || unit.isNull()) || !(ingredient.isString() || ingredient.isNull()))
            throw WrongType{property};
        RecipeLine read;
        read.quantity = quantity.toDouble();
        read.unit = unit.toString();
        read.ingredient = ingredient.toString();
        // The conversions above turn null into 0 or an empty text; these flags keep it apart from
        // a stored 0 or an empty string.
        read.null_quantity = quantity.isNull();
        read.null_unit = unit.isNull();
        read.null_ingredient = ingredient.isNull();
        // A stored line has no page text, so one is put together for the list of lines left out:
        // 1.5, "oz" and "Gin" give "1.5 oz Gin", and without a unit "1.5 Gin".
        QStringList parts{QString::number(read.quantity, 'g', 15)};
        if (!read.unit.isEmpty())
            parts << read.unit;
        parts << read.ingredient;
        read.source = parts.join(QLatin1Char(' '));
        lines.push_back(read);
    }
    return lines;
}

// The unit as Qt text. The reader gives a few words of the vocabulary, so a file's thousands of
// lines share one copy of each rather than holding their own.
QString unit_text(const std::string& unit) {
    static QHash<QByteArray, QString> words;
    if (unit.empty())
        return QString();
    const QByteArray key = QByteArray::fromStdString(unit);
    auto it = words.constFind(key);
    if (it == words.cend())
        it = words.insert(key, QString::fromStdString(unit));
    return it.value();
}

RecipeLine fitted_line(double quantity, const QString& unit, const QString& ingredient,
                       const QString& source, bool unsure) {
    // The values go in by position, so this depends on the order of RecipeLine's members. The
    // source keeps the full text even when the ingredient is cut.
    RecipeLine line{quantity, unit, {}, source, false, unsure};
    line.ingredient = platform::cut_to_fit(ingredient, platform::kIngredientLimit, &line.cut);
    return line;
}

} // namespace

bool is_recipe_type(const QJsonValue& type) {
    if (type.isArray()) {
        for (const QJsonValue t : type.toArray()) {
            if (is_recipe_type(t))
                return true;
        }
        return false;
    }
    // Anything but a string reads as empty here and matches nothing. The comparison is exact, case
    // included.
    const QString name = type.toString();
    return name == QLatin1String("Recipe") || name == QLatin1String("schema:Recipe") ||
           name == QLatin1String("https://schema.org/Recipe") ||
           name == QLatin1String("http://schema.org/Recipe");
}

DecimalMark decimal_mark(const QString& language) {
    const QString tag = language.trimmed();
    if (tag.isEmpty())
        return DecimalMark::Unknown;
    const QLocale locale(tag);
    // QLocale falls back to the C locale for a tag it does not know, and that locale has a point;
    // without this test an unknown language would pass for one that writes points.
    if (locale.language() == QLocale::C)
        return DecimalMark::Unknown;
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(","))
        return DecimalMark::Comma;
    if (point == QLatin1String("."))
        return DecimalMark::Point;
    return DecimalMark::Unknown;
}

Recipe map_recipe(const QJsonObject& object, DecimalMark mark) {
    Recipe recipe;
    recipe.whole_name = plain(name_of(object.value(QLatin1String("name"))));
    const QString language = text_of(object.value(QLatin1String("inLanguage")));
    // The recipe's own language outranks the caller's mark, but only if it settles one: "de" turns
    // Point into Comma, an unknown tag leaves the mark as given.
    if (!language.isEmpty() && decimal_mark(language) != DecimalMark::Unknown)
        mark = decimal_mark(language);

    std::vector<RecipeLine> lines;
    const QJsonValue stored_lines = own(object, "lines");
    // The mere presence of the property chooses this branch: a null "lines" also comes here, and
    // own_lines refuses it.
    if (!stored_lines.isUndefined()) {
        // The drink as stored: nothing is read anew, nothing cut.
        lines = own_lines(stored_lines);
        StoredValues values;
        values.name = own(object, "name").isNull() || object.value(QLatin1String("name")).isNull()
                          ? std::nullopt
                          : std::optional<QString>(object.value(QLatin1String("name")).toString());
        values.directions = own_text(object, "directions");
        values.comments = own_text(object, "comments");
        values.rating = own_text(object, "rating");
        const QJsonValue tried = own(object, "tried");
        if (!tried.isNull() && !tried.isUndefined() && !tried.isBool())
            throw WrongType{kOwnPrefix + QStringLiteral("tried")};
        // A missing "tried" becomes false, a null one stays unknown as nullopt.
        values.tried = tried.isNull() ? std::nullopt : std::optional<bool>(tried.toBool());
        recipe.name = values.name.value_or(QString());
        // Replaces the name that was made plain above, so that a stored name keeps characters
        // which look like markup or references.
        recipe.whole_name = recipe.name;
        recipe.steps =
            values.directions.value_or(QString()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        recipe.stored = values;
    } else {
        recipe.name =
            platform::cut_to_fit(recipe.whole_name, platform::kNameLimit, &recipe.name_cut);
        // The yield has to be read before the ingredients, as per_serving takes its count; 0 means
        // that no servings were found.
        const auto [yield, count] = yield_of(object.value(QLatin1String("recipeYield")));
        recipe.yield = yield;
        recipe.servings = count;
        for (const QString& text : ingredient_texts(object)) {
            const ReadLine read = per_serving(read_plain_line(text.toStdString(), mark), count);
            lines.push_back(fitted_line(read.quantity, unit_text(read.unit),
                                        from_std(stored_ingredient(read)), text, read.unsure));
        }
        const QString hidden = QString::fromUtf8(quantities::kHiddenUnit.data(),
                                                 qsizetype(quantities::kHiddenUnit.size()));
        // Categories become lines of their own, with quantity 0 and the hidden unit. They follow
        // the ingredients, so they are the first to go when there are too many lines.
        for (const QString& category : categories_of(object.value(QLatin1String("recipeCategory"))))
            lines.push_back(fitted_line(0, hidden, category, category, false));
        add_instructions(object.value(QLatin1String("recipeInstructions")), recipe.steps, false);
        recipe.description = from_std(
            plain_paragraphs(text_of(object.value(QLatin1String("description"))).toStdString()));
    }
    if (int(lines.size()) > platform::kLineLimit) {
        // The texts of the surplus lines must be gathered before resize() destroys them. Stored
        // drinks pass through here as well.
        for (std::size_t k = std::size_t(platform::kLineLimit); k < lines.size(); ++k)
            recipe.left_out << lines[k].source;
        lines.resize(std::size_t(platform::kLineLimit));
    }
    recipe.lines = std::move(lines);
    return recipe;
}

} // namespace exchange
