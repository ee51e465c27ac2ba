#include "exchange/page_scanner.h"

#include "platform/loaded_library.h"

#include <QJsonObject>
#include <QStringDecoder>
#include <climits>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <memory>
#include <optional>
#include <vector>

namespace exchange {

namespace {

// Nested items deeper than this are read as text: no recipe nests so far, and the conversion
// below recurses.
constexpr int kDeepestItem = 32;

// libxml2 is loaded at the first page read rather than with the program: only an import of a
// web page needs it, and every start would otherwise map it and bind its symbols.
struct XmlApi {
    decltype(&::htmlReadMemory) read_memory;
    decltype(&::xmlDocGetRootElement) root_element;
    decltype(&::xmlFreeDoc) free_doc;
    decltype(&::xmlStrcasecmp) strcasecmp;
    decltype(&::xmlHasProp) has_prop;
    decltype(&::xmlGetProp) get_prop;
    decltype(&::xmlNodeGetContent) node_content;
    // The library's deallocator is a variable holding the function.
    xmlFreeFunc* free;
};

std::optional<XmlApi> load_xml() {
    using platform::resolve;
    void* library = platform::load_library("libxml2.so.2");
    if (!library)
        return std::nullopt;
    XmlApi api{};
    const bool all = resolve(library, "htmlReadMemory", api.read_memory) &&
                     resolve(library, "xmlDocGetRootElement", api.root_element) &&
                     resolve(library, "xmlFreeDoc", api.free_doc) &&
                     resolve(library, "xmlStrcasecmp", api.strcasecmp) &&
                     resolve(library, "xmlHasProp", api.has_prop) &&
                     resolve(library, "xmlGetProp", api.get_prop) &&
                     resolve(library, "xmlNodeGetContent", api.node_content) &&
                     resolve(library, "xmlFree", api.free) && *api.free;
    if (!all)
        return std::nullopt;
    return api;
}

// The functions of a loaded libxml2, or null when it cannot be loaded.
const XmlApi* xml() {
    static const std::optional<XmlApi> api = load_xml();
    return api ? &*api : nullptr;
}

void xml_free(void* memory) {
    (*xml()->free)(memory);
}

struct DocumentFree {
    void operator()(xmlDoc* document) const { xml()->free_doc(document); }
};

bool is_element(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE &&
           xml()->strcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

bool is_any(const xmlNode* node, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (is_element(node, name))
            return true;
    }
    return false;
}

bool has_attribute(const xmlNode* node, const char* name) {
    return xml()->has_prop(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

QString attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xml()->get_prop(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xml_free(value);
    return text;
}

// Walks the nodes below `parent` in document order, without recursion (pages nest deep):
// enter(node) is called on the way down and says whether to go into the node's children;
// leave(node) after the node and all it holds.
template <typename Enter, typename Leave>
void walk_below(const xmlNode* parent, Enter&& enter, Leave&& leave) {
    const xmlNode* node = parent->children;
    while (node) {
        if (enter(node) && node->children) {
            node = node->children;
            continue;
        }
        while (true) {
            leave(node);
            if (node->next) {
                node = node->next;
                break;
            }
            node = node->parent;
            if (!node || node == parent)
                return;
        }
    }
}

bool ends_line(const xmlNode* node) {
    return is_any(node, {"br", "p", "li", "div", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "ul",
                         "ol", "dd", "dt", "section", "article", "blockquote"});
}

// An element's text as the page shows it: its text nodes in order, a line break where a block
// element or a <br> begins or ends, scripts and styles left out.
QString shown_text(const xmlNode* element) {
    QByteArray text;
    walk_below(
        element,
        [&](const xmlNode* node) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content)
                    text += reinterpret_cast<const char*>(node->content);
                return false;
            }
            if (ends_line(node))
                text += '\n';
            return node->type == XML_ELEMENT_NODE && !is_any(node, {"script", "style", "template"});
        },
        [&](const xmlNode* node) {
            if (ends_line(node))
                text += '\n';
        });
    return QString::fromUtf8(text);
}

// The value of a property that is not an item, by the element that holds it.
QString property_value(const xmlNode* element) {
    if (is_element(element, "meta"))
        return attribute(element, "content");
    if (is_any(element, {"audio", "embed", "iframe", "img", "source", "track", "video"}))
        return attribute(element, "src");
    if (is_any(element, {"a", "area", "link"}))
        return attribute(element, "href");
    if (is_element(element, "object"))
        return attribute(element, "data");
    if (is_any(element, {"data", "meter"}))
        return attribute(element, "value");
    if (is_element(element, "time") && has_attribute(element, "datetime"))
        return attribute(element, "datetime");
    // Pages put the value in "content" on other elements too, as some readers take it.
    if (has_attribute(element, "content"))
        return attribute(element, "content");
    return shown_text(element);
}

struct Item {
    QStringList types;
    // Each property's values in page order: a text, or a nested item by its number.
    struct Value {
        QString name;
        QString text;
        int item = -1;
    };
    std::vector<Value> values;
    bool top = true; // no property of another item
};

QJsonObject item_object(const std::vector<Item>& items, int number, int depth) {
    const Item& item = items[std::size_t(number)];
    QJsonObject object;
    if (item.types.size() == 1)
        object.insert(QStringLiteral("@type"), item.types.first());
    else if (!item.types.isEmpty())
        object.insert(QStringLiteral("@type"), QJsonArray::fromStringList(item.types));
    for (const Item::Value& value : item.values) {
        QJsonValue read = value.text;
        if (value.item >= 0 && depth < kDeepestItem)
            read = item_object(items, value.item, depth + 1);
        const QJsonValue before = object.value(value.name);
        if (before.isUndefined()) {
            object.insert(value.name, read);
        } else {
            QJsonArray list = before.isArray() ? before.toArray() : QJsonArray{before};
            list.append(read);
            object.insert(value.name, list);
        }
    }
    return object;
}

// The words of an attribute: itemprop and itemtype may hold several.
QStringList words(const QString& text) {
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A property name as JSON-LD writes it: "recipeIngredient", also when the page gives the
// whole address ("http://schema.org/recipeIngredient").
QString property_name(const QString& word) {
    const qsizetype slash = word.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? word.mid(slash + 1) : word;
}

} // namespace

QByteArray as_utf8(const QByteArray& bytes, bool* converted) {
    if (converted)
        *converted = false;
    const auto from = [&](QStringConverter::Encoding encoding, qsizetype skip) {
        if (converted)
            *converted = true;
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        return QString(decoder(QByteArrayView(bytes).sliced(skip))).toUtf8();
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    if (bytes.startsWith("\xFF\xFE"))
        return from(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return from(QStringConverter::Utf16BE, 2);
    // Without a mark: text that begins with ASCII has a zero byte beside each such character.
    if (bytes.size() >= 4 && bytes.size() % 2 == 0) {
        if (bytes[0] != 0 && bytes[1] == 0 && bytes[2] != 0 && bytes[3] == 0)
            return from(QStringConverter::Utf16LE, 0);
        if (bytes[0] == 0 && bytes[1] != 0 && bytes[2] == 0 && bytes[3] != 0)
            return from(QStringConverter::Utf16BE, 0);
    }
    return bytes;
}

ScannedPage scan_page(const QByteArray& html) {
    ScannedPage page;
    bool converted = false;
    const QByteArray text = as_utf8(html, &converted);
    const XmlApi* api = xml();
    if (text.isEmpty() || !api)
        return page;
    int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                  HTML_PARSE_NONET | HTML_PARSE_COMPACT;
    // Converted here, the page's own charset declaration no longer holds.
    if (converted)
        options |= HTML_PARSE_IGNORE_ENC;
    const std::unique_ptr<xmlDoc, DocumentFree> document(
        api->read_memory(text.constData(), int(std::min<qsizetype>(text.size(), INT_MAX)), nullptr,
                         converted ? "UTF-8" : nullptr, options | XML_PARSE_HUGE));
    if (!document || !api->root_element(document.get()))
        return page;
    page.parsed = true;

    std::vector<Item> items;
    // The items open around the walk's place: their elements and numbers.
    std::vector<std::pair<const xmlNode*, int>> open;
    const auto enter = [&](const xmlNode* node) {
        if (node->type != XML_ELEMENT_NODE)
            return false;
        if (is_element(node, "html") && page.language.isEmpty())
            page.language = attribute(node, "lang").trimmed();
        if (is_element(node, "script")) {
            const QString type = attribute(node, "type").section(QLatin1Char(';'), 0, 0);
            if (type.trimmed().compare(QLatin1String("application/ld+json"), Qt::CaseInsensitive) ==
                0) {
                xmlChar* content = xml()->node_content(node);
                page.json_ld << QByteArray(content ? reinterpret_cast<const char*>(content) : "");
                xml_free(content);
            }
            return false;
        }
        const bool scope = has_attribute(node, "itemscope");
        const QStringList names = words(attribute(node, "itemprop"));
        const int owner = open.empty() ? -1 : open.back().second;
        int made = -1;
        if (scope) {
            made = int(items.size());
            items.push_back({words(attribute(node, "itemtype")), {}, true});
        }
        if (owner >= 0 && !names.isEmpty()) {
            const QString text = made >= 0 ? QString() : property_value(node);
            for (const QString& name : names)
                items[std::size_t(owner)].values.push_back({property_name(name), text, made});
            if (made >= 0)
                items[std::size_t(made)].top = false;
        }
        if (made >= 0)
            open.emplace_back(node, made);
        return true;
    };
    const auto leave = [&](const xmlNode* node) {
        if (!open.empty() && open.back().first == node)
            open.pop_back();
    };
    walk_below(reinterpret_cast<const xmlNode*>(document.get()), enter, leave);
    for (int k = 0; k < int(items.size()); ++k) {
        if (items[std::size_t(k)].top)
            page.items.append(item_object(items, k, 0));
    }
    return page;
}

} // namespace exchange
