/*
 * Builds the thanks window from three parallel tables: the tops of the option buttons, the places
 * of the panels and the texts. One loop reads them with the same index k, so option k, its group
 * id and panel k belong together, and a change of order in one table must be made in the others
 * too. Two panels get fonts of their own after the loop, once the pointers are stored. Everything
 * is a child of the window, which owns it.
 */
#include "forms/tobis_thanks_form.h"

#include "forms/placing.h"
#include "forms/reference_fonts.h"
#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "platform/window.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

namespace {

// Tops in twips, 240 apart: entry k is 900 + 240 * k, so the last is 900 + 240 * 9 = 3060. The
// buttons are 252 high, so neighbours overlap by 12 twips.
constexpr std::array<int, kThanks> kOptionTops{900,  1140, 1380, 1620, 1860,
                                               2100, 2340, 2580, 2820, 3060};

// A panel's place in twips, counted from the window's top-left corner.
struct ThanksPanel {
    int left;
    int top;
    int width;
    int height;
};

// Each panel has a size of its own to suit its text and font. The option buttons end at 60 + 1692
// = 1752, so a left edge must stay beyond that; the smallest here is 1860. The widest panel ends
// at 1860 + 5172 = 7032, just inside the client width of 7128.
constexpr std::array<ThanksPanel, kThanks> kPanelPlaces{{
    {2460, 1500, 3912, 1932},
    {2760, 1380, 3312, 2112},
    {1860, 1140, 5172, 2592},
    {2460, 1380, 3972, 2052},
    {2340, 1560, 4152, 1812},
    {2700, 1560, 3552, 1812},
    {2640, 1440, 3492, 1992},
    {2160, 1140, 4632, 2652},
    {2880, 1380, 3072, 2112},
    {2160, 1260, 4512, 2352},
}};

// Who is thanked, and the thanks.
struct Thanks {
    // Both members hold the untranslated source text. It goes through tr() only when the window is
    // built, by which time a translator can be installed.
    const char* option;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it unchanged. Its
// context must stay "TobisThanksForm", the class whose tr() looks the strings up later; under
// another context the lookup would find no translation and show the English text.
const std::array<Thanks, kThanks> kThanksTexts{{
    {QT_TRANSLATE_NOOP("TobisThanksForm", "The LRDT"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "The Lantern Row Drinking Team, for years of tireless research, countless taste tests, "
         "the "
         "honest comments that ended up in this guide, and for always making sure that somebody in "
         "the group could still find the car keys and hand them over to the driver.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Colleges"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "Every college that ever let Tobi through its doors, for four (or was it six?) wonderful "
         "years of higher learning, late nights, cheap pitchers and an education that never once "
         "showed up on a transcript.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Bars"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "All the bars, pubs, taverns and local dives where the recipes in this guide were first "
         "tasted, argued over and perfected: the ones with sticky floors and the ones with "
         "tablecloths, the ones with a jukebox stuck on one song and the ones with a band that "
         "knew only three. Thank you to every bartender who took the time to explain what went "
         "into a drink, who wrote a recipe on the back of a coaster, who poured a little extra "
         "when the night was going badly, and who knew exactly when to call a cab instead of "
         "pouring one more round. This guide would be a short pamphlet without you. Cheers, all "
         "of you!")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Corkscrew Liquors"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "The good folks at Corkscrew Liquors, who never once laughed when Tobi asked for a bottle "
         "of something nobody had ever heard of, and who always knew where to find it.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Half Moon Spirits"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "Everyone at Half Moon Spirits, for the free samples, the honest advice, and the patience "
         "to answer the very same question about vermouth every single week.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "The Mixers List"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "The members of The Mixers List, who traded recipes over the wires at all hours of the "
         "night and proved that a good drink can be shared with people you have never met.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "The Roads"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "The roads that brought everyone home safely, and every designated driver who ever drove "
         "them, sober and smiling, while the rest of us sang badly in the back seat. You are the "
         "real heroes.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Family"),
     QT_TRANSLATE_NOOP("TobisThanksForm", "Mom and Dad, for everything. Love you two!")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "Larchmont Software"),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "Larchmont Software, for the tools that turned a shoebox full of bar napkins into a real "
         "program.")},
    {QT_TRANSLATE_NOOP("TobisThanksForm", "and More..."),
     QT_TRANSLATE_NOOP(
         "TobisThanksForm",
         "Everyone else who ever shared a recipe, suggested a garnish, tested a drink that should "
         "never have been mixed, or simply raised a glass with Tobi. There are far too many of you "
         "to name, but you know who you are, and Tobi thanks you all.")},
}};

} // namespace

void TobisThanksForm::setup_tobis_thanks(QWidget* window) {
    window->setObjectName(QStringLiteral("Tobis_Thanks"));
    window->setWindowTitle(tr("Tapwright Tobi's Thanks..."));
    window->setFont(reference_window_font());

    const QString ms_sans = QStringLiteral("MS Sans Serif");

    SSPanel1 =
        placed(new platform::Panel3D(window), QStringLiteral("SSPanel1"), 720, 60, 5712, 792);
    SSPanel1->set_caption(tr("Tapwright Tobi wishes to thank:"));
    SSPanel1->setFont(platform::design_font(ms_sans, 13.8, false, true));

    // The group draws nothing and does not own the buttons; it ties them together and gives them
    // ids. The window is the parent of both.
    options = new QButtonGroup(window);
    options->setObjectName(QStringLiteral("Option1"));
    for (int k = 0; k < kThanks; ++k) {
        const Thanks& thanks = kThanksTexts[std::size_t(k)];
        auto* option = placed(new QRadioButton(tr(thanks.option), window), array_name("Option1", k),
                              60, kOptionTops[std::size_t(k)], 1692, 252);
        // With k as its id, the group's checked id can serve directly as an index into SSPanel2.
        options->addButton(option, k);
        Option1[std::size_t(k)] = option;

        // Panels made later lie over earlier ones where they overlap. No option is checked and no
        // panel is hidden here, so choosing the panel to show is left to the code that uses the
        // form.
        const ThanksPanel& p = kPanelPlaces[std::size_t(k)];
        auto* panel = placed(new platform::Panel3D(window), array_name("SSPanel2", k), p.left,
                             p.top, p.width, p.height);
        panel->set_caption(tr(thanks.text));
        SSPanel2[std::size_t(k)] = panel;
    }
    // Panel 7 holds the shortest text, "Mom and Dad, for everything...", and shows it large and
    // bold. These two lines must follow the loop, since the pointers are null before it.
    SSPanel2[7]->setFont(platform::design_font(ms_sans, 18, true));
    SSPanel2[8]->setFont(platform::design_font(ms_sans, 9.6));

    Command1 = placed(new QPushButton(tr("Done"), window), QStringLiteral("Command1"), 300, 3480,
                      1212, 432);
    Command1->setFont(platform::design_font(ms_sans, 9.6, true));
    // In a dialog, Enter presses the default button when no other button takes the key.
    Command1->setDefault(true);

    platform::make_fixed_window(
        window, platform::twips_size(kTobisThanksClientWidth, kTobisThanksClientHeight));
}

} // namespace forms
