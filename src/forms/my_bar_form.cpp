/*
 * Builds the bar window from a grid of three columns: finding and ticking ingredients, the three
 * drink lists, and the bottles to buy. One caption text serves both the visible label, where "&"
 * marks the access key, and the list's accessible name, where without_access_keys removes it. The
 * lists get no models here and their counts start at 0. The widgets are created first, then put
 * into the grid, then linked for Tab, and the window's flags and size come last.
 */
#include "forms/my_bar_form.h"

#include "forms/placing.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/twips.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QWidget>

namespace forms {

namespace {

QListView* list_view(QWidget* parent, const char* name, const QString& caption) {
    auto* view = new QListView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(without_access_keys(caption));
    // Lets the view measure one item and use that size for the rest, so a model's rows, headings
    // included, must share one height.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

// Plain text keeps markup from being read, while "&" still works: with a buddy set, the access key
// moves the focus to that control.
QLabel* caption_label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Drops each "&" and takes the character after it as it stands, so "You can &make" gives "You can
// make" and "&&" gives a single "&". A lone "&" at the very end is kept.
QString without_access_keys(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

QString MyBarForm::caption() {
    return tr("Tapwright Tobi's Bar");
}

// The count passed to tr replaces %n, so 3 gives "You can &make (3)", and lets a translation
// choose its plural form.
QString MyBarForm::can_make_caption(int count) {
    return tr("You can &make (%n)", nullptr, count);
}

QString MyBarForm::one_short_caption(int count) {
    return tr("&One bottle short (%n)", nullptr, count);
}

QString MyBarForm::two_short_caption(int count) {
    return tr("&Two bottles short (%n)", nullptr, count);
}

QString MyBarForm::buy_next_caption() {
    return tr("&Buy next");
}

// The case numbers must stay in step with bar::Group; a number outside 0 to 9 gives "Other". Each
// heading is a literal inside tr so that the translation tools can collect it.
QString MyBarForm::group_heading(int group) {
    switch (group) {
    case 0:
        return tr("Spirits");
    case 1:
        return tr("Liqueurs");
    case 2:
        return tr("Wines, vermouths and aperitifs");
    case 3:
        return tr("Bitters");
    case 4:
        return tr("Juices");
    case 5:
        return tr("Syrups and sweeteners");
    case 6:
        return tr("Mixers");
    case 7:
        return tr("Dairy and eggs");
    case 8:
        return tr("Fruit, herbs and garnishes");
    case 9:
        return tr("Pantry");
    default:
        return tr("Other");
    }
}

void MyBarForm::setup_my_bar(QWidget* window) {
    window->setObjectName(QStringLiteral("MyBar"));
    window->setWindowTitle(caption());
    window->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8));

    const QString find_caption = tr("&Find");
    Find = new QLineEdit(window);
    Find->setObjectName(QStringLiteral("Find"));
    Find->setAccessibleName(without_access_keys(find_caption));
    // The clear button is an action of our own, so that it has a name a screen reader reads.
    Find_Clear = new QAction(platform::svg_icon(QStringLiteral(":/icons/clear_text.svg"), {16}),
                             tr("Clear Find"), Find);
    Find_Clear->setObjectName(QStringLiteral("Find_Clear"));
    Find->addAction(Find_Clear, QLineEdit::TrailingPosition);
    // Shown while there is something to clear.
    Find_Clear->setVisible(false);
    const QString ingredients_caption = tr("&Ingredients");
    Ingredients = list_view(window, "Ingredients", ingredients_caption);
    // With this policy Qt shows no menu itself but emits customContextMenuRequested, which has to
    // be connected.
    Ingredients->setContextMenuPolicy(Qt::CustomContextMenu);
    // The count becomes part of the list's accessible name as well as its label, so a new count
    // has to be set in both.
    Can_Make = list_view(window, "Can_Make", can_make_caption(0));
    One_Short = list_view(window, "One_Short", one_short_caption(0));
    Two_Short = list_view(window, "Two_Short", two_short_caption(0));
    Buy_Next = list_view(window, "Buy_Next", buy_next_caption());
    Copy_Buy_Next = new QPushButton(tr("Co&py Buy Next"), window);
    Copy_Buy_Next->setObjectName(QStringLiteral("Copy_Buy_Next"));
    // In a dialog, an auto-default button could be pressed by Enter typed in the Find box.
    Copy_Buy_Next->setAutoDefault(false);
    // Room for its caption in every language the program speaks, beyond the bare size of it.
    Copy_Buy_Next->setMinimumWidth(platform::twips(1800));

    auto* grid = new QGridLayout(window);
    grid->addWidget(caption_label(window, "Find_Label", find_caption, Find), 0, 0);
    grid->addWidget(Find, 1, 0);
    grid->addWidget(caption_label(window, "Ingredients_Label", ingredients_caption, Ingredients), 2,
                    0);
    // Spans rows 3 to 7, beside all three drink lists.
    grid->addWidget(Ingredients, 3, 0, 5, 1);
    Can_Make_Label = caption_label(window, "Can_Make_Label", can_make_caption(0), Can_Make);
    // Spans the two rows that hold the Find caption and box on the left; aligned to the bottom, it
    // sits right above its list in row 2.
    grid->addWidget(Can_Make_Label, 0, 1, 2, 1, Qt::AlignBottom);
    grid->addWidget(Can_Make, 2, 1, 2, 1);
    One_Short_Label = caption_label(window, "One_Short_Label", one_short_caption(0), One_Short);
    grid->addWidget(One_Short_Label, 4, 1);
    grid->addWidget(One_Short, 5, 1);
    Two_Short_Label = caption_label(window, "Two_Short_Label", two_short_caption(0), Two_Short);
    grid->addWidget(Two_Short_Label, 6, 1);
    grid->addWidget(Two_Short, 7, 1);
    grid->addWidget(caption_label(window, "Buy_Next_Label", buy_next_caption(), Buy_Next), 0, 2, 2,
                    1, Qt::AlignBottom);
    // Stops at row 6, which leaves row 7 for the copy button.
    grid->addWidget(Buy_Next, 2, 2, 5, 1);
    grid->addWidget(Copy_Buy_Next, 7, 2, Qt::AlignBottom | Qt::AlignRight);
    // Rows 3, 5 and 7 each belong to a different drink list, so equal stretch shares extra height
    // evenly among the three. The columns share width 2:3:2.
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 1);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    set_tab_order({Find, Ingredients, Can_Make, One_Short, Two_Short, Buy_Next, Copy_Buy_Next});

    // Setting window flags hides a window that is already visible, so the setup belongs before the
    // window is shown.
    make_sizable_window(window, kMyBarClientWidth, kMyBarClientHeight);
}

} // namespace forms
