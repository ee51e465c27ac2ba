#include "exchange/recipe_writer.h"

#include "quantities/servings.h"
#include "store/drink_text.h"
#include "store/stored_drinks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace exchange {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QJsonArray context() {
    return QJsonArray{QStringLiteral("https://schema.org"),
                      QJsonObject{{QStringLiteral("tapwright"), kTapwrightContext}}};
}

// One step per paragraph; blank paragraphs make none.
QJsonArray steps(const QString& directions) {
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    QJsonArray steps;
    for (const QString& paragraph : directions.split(line_end)) {
        const QString text = paragraph.trimmed();
        if (!text.isEmpty())
            steps.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("HowToStep")},
                                     {QStringLiteral("text"), text}});
    }
    return steps;
}

// Directions and comments stored as null show as a blank in the main window.
QString shown(const QString& text, bool null) {
    return null ? QStringLiteral(" ") : text;
}

} // namespace

QJsonObject recipe_object(const store::StoredDrink& drink, quantities::UnitSystem system) {
    QJsonArray listed;
    QJsonArray categories;
    QJsonArray lines;
    for (const store::StoredLine& line : drink.lines) {
        lines.append(QJsonObject{{QStringLiteral("quantity"), line.quantity},
                                 {QStringLiteral("unit"), line.unit},
                                 {QStringLiteral("ingredient"), line.ingredient}});
        if (store::is_hidden_line(line.unit))
            categories.append(line.ingredient);
        else
            listed.append(store::listed_line(line.quantity, line.unit, line.ingredient, 1, system));
    }

    QJsonObject recipe{{QStringLiteral("@context"), context()},
                       {QStringLiteral("@type"), QStringLiteral("Recipe")},
                       {QStringLiteral("name"), drink.name},
                       {QStringLiteral("recipeIngredient"), listed},
                       {QStringLiteral("recipeInstructions"), steps(drink.directions)},
                       {QStringLiteral("tapwright:lines"), lines},
                       {QStringLiteral("tapwright:directions"), drink.directions},
                       {QStringLiteral("tapwright:comments"), drink.comments},
                       {QStringLiteral("tapwright:tried"), drink.tried},
                       {QStringLiteral("tapwright:rating"), drink.rating}};
    if (!drink.comments.trimmed().isEmpty())
        recipe.insert(QStringLiteral("description"), drink.comments);
    if (!categories.isEmpty())
        recipe.insert(QStringLiteral("recipeCategory"), categories);
    return recipe;
}

QString drink_copy_text(const store::StoredDrink& drink, const ShownSettings& settings) {
    const double servings = quantities::serving_count(settings.servings.toStdString());
    QString list;
    for (const store::StoredLine& line : drink.lines) {
        if (store::is_hidden_line(line.unit))
            continue;
        if (!list.isEmpty())
            list += kLineEnd;
        list += store::listed_line(line.quantity, line.unit, line.ingredient, servings,
                                   settings.system);
    }
    return store::copy_text(
        {drink.name, settings.servings, list, shown(drink.directions, drink.directions_null)});
}

RecipeWriter::RecipeWriter(ExportFormat format, const ShownSettings& settings)
    : format_(format), settings_(settings) {
    if (format_ == ExportFormat::JsonLd)
        pending_ = "[";
}

void RecipeWriter::add(const store::StoredDrink& drink) {
    if (format_ == ExportFormat::JsonLd) {
        // One recipe a line: the file stays readable and each object is serialised on its own.
        pending_ += written_ == 0 ? "\n" : ",\n";
        pending_ +=
            QJsonDocument(recipe_object(drink, settings_.system)).toJson(QJsonDocument::Compact);
    } else {
        if (written_ > 0)
            pending_ += kLineEnd.toUtf8();
        pending_ += drink_copy_text(drink, settings_).toUtf8();
    }
    ++written_;
}

void RecipeWriter::end() {
    if (format_ == ExportFormat::JsonLd)
        pending_ += "\n]\n";
}

QByteArray RecipeWriter::take() {
    QByteArray out;
    out.swap(pending_);
    return out;
}

} // namespace exchange
