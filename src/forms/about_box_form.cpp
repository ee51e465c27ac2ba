#include "forms/about_box_form.h"

#include "forms/placing.h"
#include "forms/reference_fonts.h"
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/pictures.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

namespace {

const char* const kIntroduction = QT_TRANSLATE_NOOP(
    "AboutBoxForm",
    "The Lantern Row Drinking Team has been in training since long before anyone thought to "
    "write the recipes down. Under the watchful eye of its coach, the team has mixed, "
    "shaken, stirred and, most importantly, tasted a great many of the drinks in this guide, "
    "and a few of its comments found their way into the database, lightly cleaned up for "
    "polite company. Where a drink earned a cheer, you will hear about it; where it earned a "
    "groan, you will hear about that too. The team accepts no responsibility for your "
    "hangover, your dancing, your singing, the phone calls you make after midnight, or "
    "anything you tell your boss on Monday morning. If you can read this paragraph twice "
    "without squinting, you're probably fine. Probably.");

} // namespace

void AboutBoxForm::setup_about_box(QWidget* window) {
    window->setObjectName(QStringLiteral("About_Box"));
    window->setWindowTitle(tr("About the Lantern Row Drinking Team..."));
    window->setFont(reference_window_font());

    const QString ms_sans = QStringLiteral("MS Sans Serif");

    SSPanel1 =
        placed(new platform::Panel3D(window), QStringLiteral("SSPanel1"), 60, 60, 7032, 3912);

    LRDT = placed(new platform::Panel3D(SSPanel1), QStringLiteral("LRDT"), 1860, 1740, 5112, 2112);
    LRDT->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command1 = placed(new QPushButton(tr("Ok"), SSPanel1), QStringLiteral("Command1"), 300, 3180,
                      1212, 432);
    Command1->setFont(platform::design_font(ms_sans, 12, true));
    Command1->setDefault(true);

    Mh3dText2 = placed(new platform::SingleLineText3D(SSPanel1), QStringLiteral("Mh3dText2"), 60,
                       1740, 1752, 372);
    Mh3dText2->set_text(tr("The LRDT Lineup:"));
    Mh3dText2->setFont(platform::design_font(ms_sans, 9.6, false, true));
    // Content the reader is not meant to edit; the boxes keep their sunken text-box look.
    Mh3dText2->set_read_only(true);

    Mh3dText1 = placed(new platform::MultiLineText3D(SSPanel1), QStringLiteral("Mh3dText1"), 120,
                       120, 6792, 1632);
    Mh3dText1->set_text(tr(kIntroduction));
    Mh3dText1->set_read_only(true);

    Image1 = placed(new QLabel(SSPanel1), QStringLiteral("Image1"), 540, 2160, 744, 756);
    Image1->setPixmap(platform::svg_pixmap(QStringLiteral(":/team.svg"), Image1->size()));

    // What a screen reader says for the boxes and the picture, which show no caption.
    Mh3dText1->setAccessibleName(tr("About the Lantern Row Drinking Team"));
    Mh3dText2->setAccessibleName(tr("The LRDT Lineup"));
    Image1->setAccessibleName(tr("The Lantern Row Drinking Team"));
    // Tab reads the window from the top: the introduction, the lineup's heading, then Ok.
    set_tab_order({Mh3dText1, Mh3dText2, Command1});
    // Qt moves Ok round to the end of that ring but leaves it the window's first stop, so the
    // window names the one it opens on.
    Mh3dText1->setFocus(Qt::OtherFocusReason);

    platform::make_fixed_window(window,
                                platform::twips_size(kAboutBoxClientWidth, kAboutBoxClientHeight));
}

} // namespace forms
