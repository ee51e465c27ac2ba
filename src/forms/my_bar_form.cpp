/*
 * Builds a resizable window from a grid layout instead of fixed places, so the lists grow with it.
 * The setup creates the Find box and the four lists first, because each caption label needs its
 * control as buddy, and then puts labels and controls into the grid. The lists get no model here,
 * and the two counted captions start at zero until a caller sets new ones.
 */
#include "forms/my_bar_form.h"

#include "forms/placing.h"
#include "platform/fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QWidget>

namespace forms {

namespace {

// Uniform item sizes let the view measure one item and use the result for the rest, which keeps
// long lists quick but requires rows of equal height.
QListView* list_view(QWidget* parent, const char* name, const QString& caption) {
    auto* view = new QListView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(caption);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

QLabel* caption_label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    QLabel* label = plain_label(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

QString can_make_caption(int count) {
    return QStringLiteral("You can make (%1)").arg(count);
}

QString one_short_caption(int count) {
    return QStringLiteral("One bottle short (%1)").arg(count);
}

void MyBarForm::setup_my_bar(QWidget* window) {
    window->setObjectName(QStringLiteral("My_Bar"));
    window->setWindowTitle(kMyBarCaption);
    window->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8));

    Find = new QLineEdit(window);
    Find->setObjectName(QStringLiteral("Find"));
    Find->setAccessibleName(QStringLiteral("Find"));
    Find->setClearButtonEnabled(true);
    Ingredients = list_view(window, "Ingredients", QStringLiteral("Ingredients"));
    Can_Make = list_view(window, "Can_Make", can_make_caption(0));
    One_Short = list_view(window, "One_Short", one_short_caption(0));
    Buy_Next = list_view(window, "Buy_Next", kBuyNextCaption);

    // Rows 0 to 5 are shared by three columns. On the left Find takes row 1 and the ingredients
    // rows 3 to 5; in the middle the lists take rows 2 to 3 and row 5; on the right one list takes
    // rows 2 to 5.
    auto* grid = new QGridLayout(window);
    grid->addWidget(caption_label(window, "Find_Label", QStringLiteral("Find"), Find), 0, 0);
    grid->addWidget(Find, 1, 0);
    grid->addWidget(
        caption_label(window, "Ingredients_Label", QStringLiteral("Ingredients"), Ingredients), 2,
        0);
    grid->addWidget(Ingredients, 3, 0, 3, 1);
    Can_Make_Label = caption_label(window, "Can_Make_Label", can_make_caption(0), Can_Make);
    // The label spans the two rows beside the Find caption and box; bottom alignment keeps it
    // close to its list.
    grid->addWidget(Can_Make_Label, 0, 1, 2, 1, Qt::AlignBottom);
    grid->addWidget(Can_Make, 2, 1, 2, 1);
    One_Short_Label = caption_label(window, "One_Short_Label", one_short_caption(0), One_Short);
    grid->addWidget(One_Short_Label, 4, 1);
    grid->addWidget(One_Short, 5, 1);
    grid->addWidget(caption_label(window, "Buy_Next_Label", kBuyNextCaption, Buy_Next), 0, 2, 2, 1,
                    Qt::AlignBottom);
    grid->addWidget(Buy_Next, 2, 2, 4, 1);
    // Only rows 3 and 5 take spare height, so labels and the Find box keep theirs. Spare width is
    // shared 2 : 3 : 2.
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    set_tab_order({Find, Ingredients, Can_Make, One_Short, Buy_Next});

    // Changing the window flags hides a widget in Qt, so the window has to be shown after this
    // call.
    make_sizable_window(window, kMyBarClientWidth, kMyBarClientHeight);
}

} // namespace forms
