/*
 * Lays out a fixed-size window from measurements in twips, with a list on the left and a read-only
 * table, a notes label and two buttons on the right. The setup creates each control with the given
 * window as parent and keeps a plain pointer to it, so the window owns the controls and the
 * pointers are good only as long as it lives. The list, the table and the notes start empty and no
 * signal is connected here, so the setup has to run before a caller fills or connects anything.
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
#include <QTableWidget>

namespace forms {

void ImportDrinksForm::setup_import_drinks(QWidget* window) {
    window->setObjectName(QStringLiteral("Import_Drinks"));
    window->setWindowTitle(kImportDrinksCaption);
    window->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true));

    Label1 = placed(plain_label(QStringLiteral("Recipes found:"), window), QStringLiteral("Label1"),
                    120, 120, 3000, 252);
    Recipe_List =
        placed(new QListWidget(window), QStringLiteral("Recipe_List"), 120, 420, 3000, 5340);
    Recipe_List->setAccessibleName(QStringLiteral("Recipes found"));
    Label1->setBuddy(Recipe_List);

    Label2 = placed(plain_label(QStringLiteral("Lines as they will be stored:"), window),
                    QStringLiteral("Label2"), 3240, 120, 6240, 252);
    Line_Table =
        placed(new QTableWidget(0, 4, window), QStringLiteral("Line_Table"), 3240, 420, 6240, 3300);
    // The headings follow ImportColumn from 0 to 3, so a change to the enum's order has to be made
    // here too.
    Line_Table->setHorizontalHeaderLabels({QStringLiteral("Quantity"), QStringLiteral("Unit"),
                                           QStringLiteral("Ingredient"),
                                           QStringLiteral("From the recipe")});
    Line_Table->setAccessibleName(QStringLiteral("Lines as they will be stored"));
    Line_Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Line_Table->setSelectionMode(QAbstractItemView::NoSelection);
    Line_Table->verticalHeader()->setVisible(false);
    Line_Table->horizontalHeader()->setStretchLastSection(true);
    // The set widths take 900 + 600 + 2400 = 3900 of the table's 6240 twips. The stretched last
    // section takes what remains, so SourceColumn gets no width of its own.
    Line_Table->setColumnWidth(QuantityColumn, platform::twips(900));
    Line_Table->setColumnWidth(UnitColumn, platform::twips(600));
    Line_Table->setColumnWidth(IngredientColumn, platform::twips(2400));

    Notes = placed(plain_label(QString(), window), QStringLiteral("Notes"), 3240, 3780, 6240, 900);
    Notes->setWordWrap(true);
    Notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Import_Button = placed(new platform::Command3D(QStringLiteral("Import"), QString(), window),
                           QStringLiteral("Import_Button"), 6900, 4860, 1212, 852);
    Cancel_Button = placed(new platform::Command3D(QStringLiteral("Cancel"),
                                                   QStringLiteral(":/icons/cancel.svg"), window),
                           QStringLiteral("Cancel_Button"), 8268, 4860, 1212, 852);

    set_tab_order({Recipe_List, Line_Table, Import_Button, Cancel_Button});

    platform::make_fixed_window(
        window, platform::twips_size(kImportDrinksClientWidth, kImportDrinksClientHeight));
}

} // namespace forms
