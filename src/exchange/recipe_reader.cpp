#include "exchange/recipe_reader.h"

#include "exchange/line_reader.h"
#include "exchange/plain_text.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kOwnPrefix = QStringLiteral("tapwright:");
const QString kOwnBase = QStringLiteral("https://example.org/tapwright/");

// A property of the wrong JSON type: the recipe is left out and the user told which.
struct WrongType {
    QString property;
};

bool is_recipe_type(const QJsonValue& type) {
    if (type.isArray()) {
        for (const QJsonValue t : type.toArray()) {
            if (is_recipe_type(t))
                return true;
        }
        return false;
    }
    const QString name = type.toString();
    return name == QLatin1String("Recipe") || name == QLatin1String("schema:Recipe") ||
           name == QLatin1String("https://schema.org/Recipe") ||
           name == QLatin1String("http://schema.org/Recipe");
}

void collect_recipes(const QJsonValue& value, std::vector<QJsonObject>& found) {
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collect_recipes(item, found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (is_recipe_type(object.value(QLatin1String("@type")))) {
            found.push_back(object);
            return;
        }
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            collect_recipes(it.value(), found);
    }
}

QString plain(const QString& html) {
    return QString::fromStdString(plain_line(html.toStdString()));
}

QString paragraphs(const QString& html) {
    return QString::fromStdString(plain_paragraphs(html.toStdString()));
}

QString fitted(const QString& text, int limit, bool* cut) {
    bool lost = false;
    QString kept = QString::fromStdString(fit_characters(text.toStdString(), limit, &lost));
    *cut = *cut || lost;
    return kept;
}

// A text property: a string, a {"@value": ...}, or a list whose first text counts. Absent and
// null read as empty.
QString text_of(const QJsonValue& value, const QString& property) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        const QJsonArray items = value.toArray();
        return items.isEmpty() ? QString() : text_of(items.first(), property);
    }
    case QJsonValue::Object: {
        const QJsonValue inner = value.toObject().value(QLatin1String("@value"));
        if (inner.isString())
            return inner.toString();
        break;
    }
    default:
        break;
    }
    throw WrongType{property};
}

// The program's own property, in its short or its expanded form.
QJsonValue own(const QJsonObject& recipe, const char* name) {
    const QString key = QLatin1String(name);
    const QJsonValue short_form = recipe.value(kOwnPrefix + key);
    return short_form.isUndefined() ? recipe.value(kOwnBase + key) : short_form;
}

void add_instructions(const QJsonValue& value, QStringList& out) {
    const QString property = QStringLiteral("recipeInstructions");
    if (value.isNull() || value.isUndefined())
        return;
    if (value.isString()) {
        const QString text = paragraphs(value.toString());
        if (!text.isEmpty())
            out << text;
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            add_instructions(item, out);
        return;
    }
    if (!value.isObject())
        throw WrongType{property};
    const QJsonObject step = value.toObject();
    const QJsonValue elements = step.value(QLatin1String("itemListElement"));
    if (!elements.isUndefined()) {
        // A HowToSection (or an ItemList): its name heads its steps.
        const QString heading = plain(text_of(step.value(QLatin1String("name")), property));
        if (!heading.isEmpty())
            out << heading;
        add_instructions(elements, out);
        return;
    }
    QJsonValue text = step.value(QLatin1String("text"));
    if (text.isUndefined() || text.isNull())
        text = step.value(QLatin1String("name"));
    add_instructions(QJsonValue(text_of(text, property)), out);
}

// The ingredient lines, made plain: each text of a list, or each paragraph of one text.
QStringList ingredient_texts(const QJsonObject& recipe) {
    QString property = QStringLiteral("recipeIngredient");
    QJsonValue value = recipe.value(property);
    if (value.isUndefined() || value.isNull()) {
        property = QStringLiteral("ingredients");
        value = recipe.value(property);
    }
    QStringList texts;
    if (value.isString()) {
        // One text: a line each.
        texts = paragraphs(value.toString()).split(kLineBreak, Qt::SkipEmptyParts);
    } else if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            texts << plain(text_of(item, property));
    } else if (!value.isUndefined() && !value.isNull()) {
        throw WrongType{property};
    }
    return texts;
}

// "Serves 12" when the yield is more than one: a number, or the first number of its text.
QString servings(const QJsonValue& yield) {
    double count = 0;
    if (yield.isDouble()) {
        count = yield.toDouble();
    } else if (yield.isArray()) {
        const QJsonArray items = yield.toArray();
        return items.isEmpty() ? QString() : servings(items.first());
    } else {
        const QString text = text_of(yield, QStringLiteral("recipeYield"));
        qsizetype at = 0;
        while (at < text.size() && !text[at].isDigit())
            ++at;
        qsizetype end = at;
        while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
            ++end;
        count = text.mid(at, end - at).toDouble();
    }
    if (!std::isfinite(count) || count <= 1)
        return {};
    return QStringLiteral("Serves %1").arg(count, 0, 'g', 15);
}

QString line_text(double quantity, const QString& unit, const QString& ingredient) {
    QStringList parts{QString::number(quantity, 'g', 15)};
    if (!unit.isEmpty())
        parts << unit;
    parts << ingredient;
    return parts.join(QLatin1Char(' '));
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
        if (!item.isObject() || !quantity.isDouble() || !(unit.isString() || unit.isNull()) ||
            !(ingredient.isString() || ingredient.isNull()))
            throw WrongType{property};
        RecipeLine read;
        read.quantity = quantity.toDouble();
        read.unit = fitted(unit.toString(), kUnitLimit, &read.cut);
        read.ingredient = fitted(ingredient.toString(), kIngredientLimit, &read.cut);
        read.source = line_text(read.quantity, unit.toString(), ingredient.toString());
        lines.push_back(read);
    }
    return lines;
}

Recipe read_recipe(const QJsonObject& object) {
    Recipe recipe;
    recipe.name =
        fitted(plain(text_of(object.value(QLatin1String("name")), QStringLiteral("name"))),
               kNameLimit, &recipe.name_cut);

    std::vector<RecipeLine> lines;
    const QJsonValue stored_lines = own(object, "lines");
    if (!stored_lines.isUndefined()) {
        lines = own_lines(stored_lines);
    } else {
        const QStringList texts = ingredient_texts(object);
        lines.reserve(std::size_t(std::min(texts.size(), qsizetype(kLineLimit))));
        for (const QString& text : texts) {
            if (text.isEmpty())
                continue;
            const ReadLine read = read_plain_line(text.toStdString());
            lines.push_back({read.quantity, unit_text(read.unit),
                             QString::fromStdString(read.ingredient), text, read.cut});
        }
        const QJsonValue categories = object.value(QLatin1String("recipeCategory"));
        QStringList names;
        if (categories.isArray()) {
            for (const QJsonValue c : categories.toArray())
                names << text_of(c, QStringLiteral("recipeCategory"));
        } else {
            names = text_of(categories, QStringLiteral("recipeCategory")).split(QLatin1Char(','));
        }
        for (const QString& name : names) {
            const QString category = plain(name);
            if (category.isEmpty())
                continue;
            RecipeLine line{0, QStringLiteral("Cat"), {}, category, false};
            line.ingredient = fitted(category, kIngredientLimit, &line.cut);
            lines.push_back(line);
        }
    }
    if (int(lines.size()) > kLineLimit) {
        recipe.lines_left_out = int(lines.size()) - kLineLimit;
        lines.resize(std::size_t(kLineLimit));
    }
    recipe.lines = std::move(lines);

    const QJsonValue directions = own(object, "directions");
    if (!directions.isUndefined()) {
        recipe.directions = text_of(directions, kOwnPrefix + QStringLiteral("directions"));
    } else {
        QStringList steps;
        add_instructions(object.value(QLatin1String("recipeInstructions")), steps);
        recipe.directions = steps.join(kLineBreak);
    }

    const QJsonValue comments = own(object, "comments");
    if (!comments.isUndefined()) {
        recipe.comments = text_of(comments, kOwnPrefix + QStringLiteral("comments"));
    } else {
        QStringList parts;
        const QString description = paragraphs(
            text_of(object.value(QLatin1String("description")), QStringLiteral("description")));
        if (!description.isEmpty())
            parts << description;
        const QString serves = servings(object.value(QLatin1String("recipeYield")));
        if (!serves.isEmpty())
            parts << serves;
        recipe.comments = parts.join(kLineBreak);
    }

    const QJsonValue tried = own(object, "tried");
    if (!tried.isUndefined() && !tried.isNull()) {
        if (!tried.isBool())
            throw WrongType{kOwnPrefix + QStringLiteral("tried")};
        recipe.tried = tried.toBool();
    }
    recipe.rating = text_of(own(object, "rating"), kOwnPrefix + QStringLiteral("rating"));
    return recipe;
}

bool is_utf8(const QByteArray& bytes) {
    // Slice by slice, so the check never holds a second copy of the whole text; the decoder
    // carries a character split between two slices over.
    constexpr qsizetype kSlice = qsizetype(64) * 1024;
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (qsizetype at = 0; at < bytes.size() && !decoder.hasError(); at += kSlice) {
        const QString text =
            decoder(QByteArrayView(bytes).sliced(at, qMin(kSlice, bytes.size() - at)));
        (void)text;
    }
    return !decoder.hasError();
}

// Reads the Recipes of one parsed document into result; false when cancelled.
bool read_document(const QJsonDocument& document, int block, ReadResult& result,
                   const ReadProgress& progress, int* found_any) {
    std::vector<QJsonObject> found;
    collect_recipes(
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()), found);
    *found_any += int(found.size());
    const int total = int(found.size());
    for (int i = 0; i < total; ++i) {
        if (progress && i % 64 == 0 && !progress(i, total))
            return false;
        try {
            result.recipes.push_back(read_recipe(found[std::size_t(i)]));
        } catch (const WrongType& wrong) {
            QString name;
            try {
                name = plain(text_of(found[std::size_t(i)].value(QLatin1String("name")), {}));
            } catch (const WrongType&) {
            }
            result.problems.push_back({Problem::WrongType, block, wrong.property, name});
        }
    }
    return true;
}

// Parses one JSON text; a problem when it is not JSON.
bool parse(const QByteArray& json, int block, QJsonDocument* document, ReadResult& result) {
    QByteArray text = json;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (!is_utf8(text)) {
        result.problems.push_back({Problem::NotUtf8, block, {}, {}});
        return false;
    }
    QJsonParseError error{};
    *document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::DeepNesting) {
        result.problems.push_back({Problem::TooDeep, block, {}, {}});
        return false;
    }
    if (document->isNull()) {
        result.problems.push_back(
            {Problem::NotJson,
             block,
             QStringLiteral("%1 (at byte %2)").arg(error.errorString()).arg(error.offset),
             {}});
        return false;
    }
    return true;
}

ReadResult cancelled() {
    ReadResult result;
    result.problems.push_back({Problem::Cancelled, 0, {}, {}});
    return result;
}

// Case-insensitive search for an ASCII needle.
qsizetype find_ascii(const QByteArray& text, const char* needle, qsizetype from) {
    const qsizetype length = qsizetype(qstrlen(needle));
    for (qsizetype i = from; i + length <= text.size(); ++i) {
        if (qstrnicmp(text.constData() + i, needle, length) == 0)
            return i;
    }
    return -1;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The attributes of a start tag text[from, '>'): whether its type is JSON-LD, and where the
// tag ends.
bool json_ld_type(const QByteArray& text, qsizetype from, qsizetype* tag_end) {
    bool json_ld = false;
    qsizetype i = from;
    while (i < text.size() && text[i] != '>') {
        while (i < text.size() && (is_space(text[i]) || text[i] == '/'))
            ++i;
        const qsizetype name_start = i;
        while (i < text.size() && !is_space(text[i]) && text[i] != '=' && text[i] != '>')
            ++i;
        const QByteArray name = text.mid(name_start, i - name_start).toLower();
        while (i < text.size() && is_space(text[i]))
            ++i;
        QByteArray value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (i < text.size() && is_space(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i];
                const qsizetype end = text.indexOf(quote, i + 1);
                if (end < 0)
                    break;
                value = text.mid(i + 1, end - i - 1);
                i = end + 1;
            } else {
                const qsizetype start = i;
                while (i < text.size() && !is_space(text[i]) && text[i] != '>')
                    ++i;
                value = text.mid(start, i - start);
            }
        }
        if (name == "type") {
            const QByteArray type = value.split(';').first().trimmed().toLower();
            json_ld = type == "application/ld+json";
        }
        if (name.isEmpty() && i < text.size() && text[i] != '>')
            ++i;
    }
    *tag_end = i;
    return json_ld;
}

// The texts of the page's JSON-LD script blocks, in page order; comments are skipped.
QList<QByteArray> json_ld_blocks(const QByteArray& html) {
    QList<QByteArray> blocks;
    qsizetype at = 0;
    while (true) {
        const qsizetype script = find_ascii(html, "<script", at);
        const qsizetype comment = html.indexOf("<!--", at);
        if (comment >= 0 && (script < 0 || comment < script)) {
            const qsizetype end = html.indexOf("-->", comment + 4);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        if (script < 0)
            break;
        const qsizetype after = script + 7;
        if (after < html.size() && !is_space(html[after]) && html[after] != '>' &&
            html[after] != '/') {
            at = after; // <scripts>, not a script
            continue;
        }
        qsizetype tag_end = 0;
        const bool json_ld = json_ld_type(html, after, &tag_end);
        if (tag_end >= html.size())
            break;
        const qsizetype close = find_ascii(html, "</script", tag_end + 1);
        const qsizetype body_end = close < 0 ? html.size() : close;
        if (json_ld) {
            QByteArray body = html.mid(tag_end + 1, body_end - tag_end - 1).trimmed();
            // Pages written for old parsers wrap the script in a CDATA section.
            if (body.startsWith("<![CDATA[") && body.endsWith("]]>"))
                body = body.mid(9, body.size() - 12).trimmed();
            blocks << body;
        }
        if (close < 0)
            break;
        at = close + 8;
    }
    return blocks;
}

} // namespace

ReadResult read_json_ld(const QByteArray& json, const ReadProgress& progress) {
    ReadResult result;
    QJsonDocument document;
    if (!parse(json, 0, &document, result))
        return result;
    int found = 0;
    if (!read_document(document, 0, result, progress, &found))
        return cancelled();
    if (found == 0)
        result.problems.push_back({Problem::NoRecipe, 0, {}, {}});
    return result;
}

ReadResult read_page(const QByteArray& html, const ReadProgress& progress) {
    ReadResult result;
    const QList<QByteArray> blocks = json_ld_blocks(html);
    if (blocks.isEmpty()) {
        result.problems.push_back({Problem::NoJsonLd, 0, {}, {}});
        return result;
    }
    int found = 0;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        QJsonDocument document;
        if (!parse(blocks[b], int(b + 1), &document, result))
            continue;
        if (!read_document(document, int(b + 1), result, progress, &found))
            return cancelled();
    }
    if (found == 0 && result.problems.empty())
        result.problems.push_back({Problem::NoRecipe, 0, {}, {}});
    return result;
}

ReadResult read_recipe_file(const QString& path, const ReadProgress& progress) {
    ReadResult result;
    // Only a regular file, and no more than the limit, should it grow while it is read.
    const platform::FileRead file = platform::read_outside_file(path, kMaxImportBytes);
    if (file.problem.kind == platform::FileProblem::Kind::TooLarge) {
        result.problems.push_back({Problem::TooLarge, 0, QString::number(file.problem.size), {}});
        return result;
    }
    if (!file.problem.ok()) {
        result.problems.push_back({Problem::Unreadable, 0, {}, {}, file.problem});
        return result;
    }
    const QByteArray& bytes = file.bytes;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    bool page = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    if (!page && suffix != QLatin1String("json") && suffix != QLatin1String("jsonld"))
        page = bytes.trimmed().startsWith('<');
    return page ? read_page(bytes, progress) : read_json_ld(bytes, progress);
}

} // namespace exchange
