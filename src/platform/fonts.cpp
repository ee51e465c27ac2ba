#include "platform/fonts.h"

#include <array>

namespace platform {

namespace {

struct FontMapping {
    const char* design;
    const char* linux_family;
    QFont::StyleHint hint;
};

// MS Sans Serif goes to Liberation Sans rather than DejaVu Sans: at 7.8 pt DejaVu runs wide
// enough to push the bold button captions out of their 81-pixel buttons.
constexpr std::array<FontMapping, 5> kMappings{{
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
    {"Century Schoolbook", "C059", QFont::Serif},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Wingdings", "DejaVu Sans", QFont::SansSerif},
}};

const FontMapping* find_mapping(const QString& design_family) {
    for (const auto& mapping : kMappings) {
        if (design_family.compare(QLatin1String(mapping.design), Qt::CaseInsensitive) == 0)
            return &mapping;
    }
    return nullptr;
}

} // namespace

QString mapped_family(const QString& design_family) {
    const FontMapping* mapping = find_mapping(design_family);
    return mapping ? QString::fromLatin1(mapping->linux_family) : design_family;
}

QFont design_font(const QString& design_family, double points, bool bold, bool italic) {
    QFont font;
    font.setFamily(mapped_family(design_family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // Where the mapped family is missing, fontconfig still picks a face of the same kind.
    const FontMapping* mapping = find_mapping(design_family);
    font.setStyleHint(mapping ? mapping->hint : QFont::AnyStyle);
    return font;
}

} // namespace platform
