#include "exchange/recipe_writer.h"

#include "quantities/servings.h"
#include "store/drink_text.h"
#include "store/stored_drinks.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace exchange {

using store::kLineEnd;

namespace {

// The recipes are written straight as JSON text rather than built as QJsonObjects and
// serialised: at a hundred thousand drinks, building and freeing the objects costs more than
// reading the file. QJsonDocument reads the result back in the tests.
class JsonText {
public:
    // Keeps a reference, so the buffer must outlive this object. Nesting and commas are not
    // tracked; the callers place them.
    explicit JsonText(QByteArray& out) : out_(out) {}

    void raw(const char* text) { out_ += text; }
    void string(QStringView text) {
        out_ += '"';
        // Most texts are plain ASCII, which goes out as it is, without a UTF-8 copy first.
        if (ascii_string(text))
            return;
        const QByteArray utf8 = text.toUtf8();
        qsizetype plain = 0; // start of the bytes not yet copied
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            out_.append(utf8.constData() + plain, i - plain);
            plain = i + 1;
            escape(c);
        }
        out_.append(utf8.constData() + plain, utf8.size() - plain);
        out_ += '"';
    }
    // Writes the text and its closing quote when it is all ASCII; false, having written
    // nothing, when it is not.
    bool ascii_string(QStringView text) {
        bool needs_escape = false;
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                return false;
            needs_escape = needs_escape || c.unicode() < 0x20 || c == u'"' || c == u'\\';
        }
        if (needs_escape) {
            for (const QChar c : text) {
                if (c.unicode() < 0x20 || c == u'"' || c == u'\\')
                    escape(static_cast<unsigned char>(c.unicode()));
                else
                    out_ += char(c.unicode());
            }
        } else {
            const qsizetype start = out_.size();
            out_.resize(start + text.size());
            char* to = out_.data() + start;
            for (const QChar c : text)
                *to++ = char(c.unicode());
        }
        out_ += '"';
        return true;
    }
    void escape(unsigned char c) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15], 0};
            out_ += escaped;
        }
        }
    }
    // The shortest text that reads back as the same double. JSON has no infinity; a stored
    // one is written as the largest finite number of its sign.
    void number(double value) {
        if (!std::isfinite(value))
            value =
                std::isnan(value) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), value);
        out_ += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    }
    void text_or_null(QStringView text, bool null) {
        if (null)
            raw("null");
        else
            string(text);
    }
    void key(const char* name) {
        out_ += '"';
        out_ += name;
        out_ += "\":";
    }
    void field(const char* name, QStringView text) {
        key(name);
        string(text);
        out_ += ',';
    }

private:
    QByteArray& out_;
};

// One step per paragraph, the paragraphs ended by CR LF, CR or LF; blank paragraphs make none.
void write_steps(JsonText& json, QStringView directions) {
    json.key("recipeInstructions");
    json.raw("[");
    bool first = true;
    for (;;) {
        qsizetype end = 0;
        while (end < directions.size() && directions[end] != u'\r' && directions[end] != u'\n')
            ++end;
        const QStringView text = directions.first(end).trimmed();
        if (!text.isEmpty()) {
            json.raw(first ? "{\"@type\":\"HowToStep\",\"text\":"
                           : ",{\"@type\":\"HowToStep\",\"text\":");
            json.string(text);
            json.raw("}");
            first = false;
        }
        if (end == directions.size())
            break;
        const bool pair =
            directions[end] == u'\r' && end + 1 < directions.size() && directions[end + 1] == u'\n';
        directions = directions.sliced(end + (pair ? 2 : 1));
    }
    json.raw("],");
}

// Directions and comments stored as null show as a blank in the main window.
QString shown(const QString& text, bool null) {
    return null ? QStringLiteral(" ") : text;
}

} // namespace

void write_recipe(QByteArray& out, const store::StoredDrink& drink, quantities::UnitSystem system) {
    JsonText json(out);
    json.raw("{\"@context\":[\"https://schema.org\",{\"tapwright\":");
    json.string(kTapwrightContext);
    json.raw("}],\"@type\":\"Recipe\",");
    json.field("name", drink.name);
    if (!drink.comments.trimmed().isEmpty())
        json.field("description", drink.comments);

    json.key("recipeIngredient");
    json.raw("[");
    bool first = true;
    for (const store::StoredLine& line : drink.lines) {
        if (store::is_hidden_line(line.unit))
            continue;
        if (!first)
            json.raw(",");
        json.string(store::listed_line(line.quantity, line.unit, line.ingredient, 1, system));
        first = false;
    }
    json.raw("],");
    write_steps(json, drink.directions);

    first = true;
    for (const store::StoredLine& line : drink.lines) {
        if (!store::is_hidden_line(line.unit))
            continue;
        if (first)
            json.raw("\"recipeCategory\":[");
        else
            json.raw(",");
        json.string(line.ingredient);
        first = false;
    }
    if (!first)
        json.raw("],");

    json.key("tapwright:lines");
    json.raw("[");
    first = true;
    for (const store::StoredLine& line : drink.lines) {
        json.raw(first ? "{\"quantity\":" : ",{\"quantity\":");
        if (line.quantity_null)
            json.raw("null");
        else
            json.number(line.quantity);
        json.raw(",\"unit\":");
        json.text_or_null(line.unit, line.unit_null);
        json.raw(",\"ingredient\":");
        json.text_or_null(line.ingredient, line.ingredient_null);
        json.raw("}");
        first = false;
    }
    json.raw("],");
    // The stored values themselves, nulls as null, so that the drink comes back as it was.
    if (drink.name_null)
        json.raw("\"tapwright:name\":null,");
    json.key("tapwright:directions");
    json.text_or_null(drink.directions, drink.directions_null);
    json.raw(",");
    json.key("tapwright:comments");
    json.text_or_null(drink.comments, drink.comments_null);
    json.raw(drink.tried_null ? ",\"tapwright:tried\":null,"
             : drink.tried    ? ",\"tapwright:tried\":true,"
                              : ",\"tapwright:tried\":false,");
    json.key("tapwright:rating");
    json.text_or_null(drink.rating, drink.rating_null);
    json.raw("}");
}

QString drink_copy_text(const store::StoredDrink& drink, const ShownSettings& settings) {
    // The parsed count goes into each listed line, while the copied text gets the servings as they
    // were typed.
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
    // Opened even before any drink is added, so an export of none gives "[", a line end and "]",
    // which is still valid JSON.
    if (format_ == ExportFormat::JsonLd)
        pending_ = "[";
}

void RecipeWriter::add(const store::StoredDrink& drink) {
    if (format_ == ExportFormat::JsonLd) {
        // One recipe a line, so the file stays readable.
        pending_ += written_ == 0 ? "\n" : ",\n";
        write_recipe(pending_, drink, settings_.system);
    } else {
        if (written_ > 0)
            pending_ += kLineEnd.toUtf8();
        pending_ += drink_copy_text(drink, settings_).toUtf8();
    }
    // Counts across calls of take(), so a drink still gets its separator when the one before it
    // has already been handed out.
    ++written_;
}

// Call it once, after the last add(); plain text needs no ending.
void RecipeWriter::end() {
    if (format_ == ExportFormat::JsonLd)
        pending_ += "\n]\n";
}

} // namespace exchange
