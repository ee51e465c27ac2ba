#include "exchange/recipe_reader.h"

#include "exchange/lenient_json.h"
#include "exchange/page_scanner.h"
#include "exchange/plain_text.h"
#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

namespace exchange {

namespace {

void collect_recipes(const QJsonValue& value, std::vector<QJsonObject>& found, int depth = 0) {
    if (depth > 256)
        return;
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collect_recipes(item, found, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (is_recipe_type(object.value(QLatin1String("@type")))) {
            found.push_back(object);
            return;
        }
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            collect_recipes(it.value(), found, depth + 1);
    }
}

bool is_utf8(QByteArrayView bytes) {
    // Slice by slice, so the check never holds a second copy of the whole text; the decoder
    // carries a character split between two slices over.
    constexpr qsizetype kSlice = qsizetype(64) * 1024;
    QStringDecoder decoder(QStringDecoder::Utf8);
    for (qsizetype at = 0; at < bytes.size() && !decoder.hasError(); at += kSlice) {
        const QString text = decoder(bytes.sliced(at, qMin(kSlice, bytes.size() - at)));
        (void)text;
    }
    return !decoder.hasError();
}

// What the reading of one file gathers, whatever its shape.
class Reading {
public:
    Reading(const ReadProgress& progress, DecimalMark mark) : progress_(progress), mark_(mark) {}

    // The Recipes found in one parsed value; false when cancelled.
    bool read(const QJsonValue& value, int block) {
        std::vector<QJsonObject> found;
        collect_recipes(value, found);
        found_ += int(found.size());
        total_ = std::max(total_, found_);
        for (const QJsonObject& object : found) {
            const int position = ++position_;
            if (progress_ && position % 64 == 1 && !progress_(position - 1, total_))
                return false;
            try {
                Recipe recipe = map_recipe(object, mark_);
                recipe.position = position;
                result.recipes.push_back(std::move(recipe));
            } catch (const WrongType& wrong) {
                QJsonValue name = object.value(QLatin1String("name"));
                if (name.isArray())
                    name = name.toArray().first();
                const QString text =
                    name.isString()
                        ? QString::fromStdString(plain_line(name.toString().toStdString()))
                        : QString();
                result.problems.push_back(
                    {Problem::WrongType, block, wrong.property, text, position});
            }
        }
        return true;
    }
    void set_total(int total) { total_ = total; }
    int found() const { return found_; }
    void problem(Problem kind, int block, const QString& detail = {}) {
        result.problems.push_back({kind, block, detail, {}, 0});
    }

    ReadResult result;

private:
    const ReadProgress& progress_;
    DecimalMark mark_;
    int found_ = 0;
    int position_ = 0;
    int total_ = 0;
};

// A text that is JSON but not a document of objects: null, a bare string or number.
bool is_json_scalar(const QByteArray& strict) {
    QJsonParseError error{};
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + strict + "]", &error);
    return !wrapped.isNull() && wrapped.array().size() == 1;
}

enum class Parsed { Value, Scalar, Failed };

// Parses one strict JSON text; a problem when it is not JSON (and `tell_broken` says a broken
// text is worth telling).
Parsed parse(const QByteArray& strict, int block, Reading& reading, QJsonValue* value,
             bool tell_broken) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(strict, &error);
    if (error.error == QJsonParseError::DeepNesting) {
        reading.problem(Problem::TooDeep, block);
        return Parsed::Failed;
    }
    if (document.isNull()) {
        if (is_json_scalar(strict))
            return Parsed::Scalar;
        if (tell_broken)
            reading.problem(Problem::NotJson, block,
                            //: %1 is the JSON parser's own words, %2 where in the text it stopped.
                            QCoreApplication::translate("RecipeReader", "%1 (at byte %2)")
                                .arg(error.errorString())
                                .arg(error.offset));
        return Parsed::Failed;
    }
    *value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    return Parsed::Value;
}

// One JSON text: a long list is parsed an element at a time, so that a large export never
// stands in memory as one document. False when cancelled.
bool read_json_text(const QByteArray& bytes, int block, Reading& reading, bool is_file) {
    const QByteArray text = as_utf8(bytes);
    if (!is_utf8(text)) {
        reading.problem(Problem::NotUtf8, block);
        return true;
    }
    const QByteArray strict = strict_json(text);
    if (strict.trimmed().isEmpty()) {
        // A page's empty block held nothing to lose; an empty file is not JSON.
        if (is_file)
            reading.problem(Problem::NotJson, block,
                            QCoreApplication::translate("RecipeReader", "the file is empty"));
        return true;
    }
    // A broken block of a page is worth telling only when a recipe was in it.
    const bool tell_broken = is_file || strict.contains("Recipe");
    const std::vector<Span> elements = array_elements(strict);
    if (elements.size() > 1) {
        reading.set_total(int(elements.size()));
        for (const Span& span : elements) {
            QJsonValue value;
            const QByteArray element = strict.mid(span.from, span.length);
            if (parse(element, block, reading, &value, tell_broken && element.contains("Recipe")) ==
                    Parsed::Value &&
                !reading.read(value, block))
                return false;
        }
        return true;
    }
    QJsonValue value;
    if (parse(strict, block, reading, &value, tell_broken) != Parsed::Value)
        return true;
    if (value.isArray())
        reading.set_total(int(value.toArray().size()));
    return reading.read(value, block);
}

ReadResult cancelled() {
    ReadResult result;
    result.problems.push_back({Problem::Cancelled, 0, {}, {}, 0});
    return result;
}

} // namespace

ReadResult read_json_ld(const QByteArray& json, const ReadProgress& progress) {
    Reading reading(progress, DecimalMark::Unknown);
    if (!read_json_text(json, 0, reading, true))
        return cancelled();
    if (reading.found() == 0 && reading.result.problems.empty())
        reading.problem(Problem::NoRecipe, 0);
    return std::move(reading.result);
}

ReadResult read_page(const QByteArray& html, const ReadProgress& progress) {
    const ScannedPage page = scan_page(html);
    Reading reading(progress, decimal_mark(page.language));
    for (qsizetype b = 0; b < page.json_ld.size(); ++b) {
        if (!read_json_text(page.json_ld[b], int(b + 1), reading, false))
            return cancelled();
    }
    // A page that gives its recipe in JSON-LD often marks the same recipe up as microdata too.
    if (reading.found() == 0 && !page.items.isEmpty() && !reading.read(page.items, 0))
        return cancelled();
    if (reading.found() == 0 && reading.result.problems.empty()) {
        reading.problem(page.json_ld.isEmpty() && page.items.isEmpty() ? Problem::NoJsonLd
                                                                       : Problem::NoRecipe,
                        0);
    }
    return std::move(reading.result);
}

ReadResult read_recipe_file(const QString& path, const ReadProgress& progress) {
    ReadResult result;
    // Only a regular file, and no more than the limit, should it grow while it is read.
    const platform::FileRead file = platform::read_outside_file(path, kMaxImportBytes);
    if (file.problem.kind == platform::FileProblem::Kind::TooLarge) {
        result.problems.push_back({Problem::TooLarge, 0, QString::number(file.problem.size)});
        return result;
    }
    if (!file.problem.ok()) {
        result.problems.push_back({Problem::Unreadable, 0, {}, {}, 0, file.problem});
        return result;
    }
    const QByteArray& bytes = file.bytes;
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    bool page = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    if (!page && suffix != QLatin1String("json") && suffix != QLatin1String("jsonld"))
        page = as_utf8(bytes.left(4096)).trimmed().startsWith('<');
    return page ? read_page(bytes, progress) : read_json_ld(bytes, progress);
}

} // namespace exchange
