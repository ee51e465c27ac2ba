#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <fontconfig/fontconfig.h>
#include <system_error>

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

FontConfigWarmUp::FontConfigWarmUp() {
    // fontconfig is thread-safe, and Qt's own FcInit returns at once on the loaded configuration.
    run_aside([] { FcInit(); });
}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::list_fonts() {
    wait();
    run_aside([] { QFontDatabase::families(); });
}

void FontConfigWarmUp::run_aside(void (*work)()) {
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        // No thread to spare: Qt does the work itself when it first needs a font.
    }
}

void FontConfigWarmUp::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
