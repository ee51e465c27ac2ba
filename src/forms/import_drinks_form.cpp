/*
 * Lays out the import window in two columns: the recipes with their selection buttons on the left,
 * the chosen recipe's lines and details on the right. Controls are placed at fixed positions in
 * twips and start out empty, without signals connected, so filling them and reacting to them is
 * left to the form's user. The window's font is set first because the table's row height is
 * measured from it, and the Tab order is set once the controls exist.
 */
#include "forms/import_drinks_form.h"

#include "forms/placing.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace forms {

void ImportDrinksForm::setup_import_drinks(QWidget* window) {
    window->setObjectName(QStringLiteral("ImportDrinks"));
    window->setWindowTitle(tr("Import Drinks - Tapwright Tobi's Drink Guide"));
    window->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true));

    Label1 = placed(plain_label(tr("Recipes found:"), window), QStringLiteral("Label1"), 120, 120,
                    3000, 252);
    Recipe_List =
        placed(new QListWidget(window), QStringLiteral("Recipe_List"), 120, 420, 3000, 5640);
    Recipe_List->setAccessibleName(tr("Recipes found"));
    // A mark such as "already in your guide" is read whole, on a line of its own.
    Recipe_List->setWordWrap(true);
    Recipe_List->setTextElideMode(Qt::ElideNone);
    // The caption has no access key, so the buddy serves to tie the label to its list for
    // accessibility tools.
    Label1->setBuddy(Recipe_List);
    Select_All = placed(new QPushButton(tr("Select &All"), window), QStringLiteral("Select_All"),
                        120, 6120, 1440, 372);
    Select_None = placed(new QPushButton(tr("Select &None"), window), QStringLiteral("Select_None"),
                         1680, 6120, 1440, 372);
    Ticked_Count = placed(plain_label(QString(), window), QStringLiteral("Ticked_Count"), 120, 6600,
                          3000, 480);
    Ticked_Count->setWordWrap(true);

    Label2 = placed(plain_label(tr("Lines as they will be stored:"), window),
                    QStringLiteral("Label2"), 3240, 120, 6240, 252);
    // Starts with no rows; the five columns must agree with ImportColumn and with the header texts
    // below, which are matched by position.
    Line_Table =
        placed(new QTableWidget(0, 5, window), QStringLiteral("Line_Table"), 3240, 420, 6240, 3000);
    Line_Table->setHorizontalHeaderLabels(
        {tr("Quantity"), tr("Unit"), tr("Ingredient"), tr("From the recipe"), tr("Note")});
    Line_Table->setAccessibleName(tr("Lines as they will be stored"));
    // Cells can be neither edited nor selected, yet the table still takes the focus, so the
    // keyboard can scroll it.
    Line_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Line_Table->setSelectionMode(QAbstractItemView::NoSelection);
    Line_Table->verticalHeader()->setVisible(false);
    Line_Table->horizontalHeader()->setStretchLastSection(true);
    // The hidden vertical header still governs row height. The height is measured once, so a font
    // set later would not change it.
    Line_Table->verticalHeader()->setDefaultSectionSize(Line_Table->fontMetrics().height() + 6);
    // These four widths add up to 720 + 600 + 1740 + 1740 = 4800 of the table's 6240 twips. The
    // stretched last section, Note, takes what remains: about 1440, less the frame and any scroll
    // bar.
    Line_Table->setColumnWidth(QuantityColumn, platform::twips(720));
    Line_Table->setColumnWidth(UnitColumn, platform::twips(600));
    Line_Table->setColumnWidth(IngredientColumn, platform::twips(1740));
    Line_Table->setColumnWidth(SourceColumn, platform::twips(1740));

    Label3 = placed(plain_label(tr("Stored with them:"), window), QStringLiteral("Label3"), 3240,
                    3540, 6240, 252);
    // Read-only still lets the user select and copy the text.
    Details = placed(new QPlainTextEdit(window), QStringLiteral("Details"), 3240, 3840, 6240, 2160);
    Details->setReadOnly(true);
    Details->setAccessibleName(tr("Stored with them"));
    Label3->setBuddy(Details);

    Import_Button = placed(new platform::Command3D(tr("Import"), QString(), window),
                           QStringLiteral("Import_Button"), 6900, 6240, 1212, 852);
    Cancel_Button =
        placed(new platform::Command3D(tr("Cancel"), QStringLiteral(":/icons/cancel.svg"), window),
               QStringLiteral("Cancel_Button"), 8268, 6240, 1212, 852);

    // Spelled out so that Tab does not depend on the order in which the controls are created
    // above. The labels take no focus and are left out.
    set_tab_order(
        {Recipe_List, Select_All, Select_None, Line_Table, Details, Import_Button, Cancel_Button});

    platform::make_fixed_window(
        window, platform::twips_size(kImportDrinksClientWidth, kImportDrinksClientHeight));
}

} // namespace forms
