#pragma once
// My Bar's design: the Find box over the ingredients with their check boxes, grouped under
// headings, and beside them the drinks that can be made, those one and two bottles short, and
// the bottles to buy next with the button that copies them. Behaviour lives in bar/my_bar.
#include <QCoreApplication>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace forms {

// The window's size when it opens, in twips; it may be resized.
inline constexpr int kMyBarClientWidth = 11400;
inline constexpr int kMyBarClientHeight = 8400;

class MyBarForm {
    Q_DECLARE_TR_FUNCTIONS(MyBarForm)

public:
    QLineEdit* Find = nullptr;
    QAction* Find_Clear = nullptr;
    QListView* Ingredients = nullptr;
    QLabel* Can_Make_Label = nullptr;
    QListView* Can_Make = nullptr;
    QLabel* One_Short_Label = nullptr;
    QListView* One_Short = nullptr;
    QLabel* Two_Short_Label = nullptr;
    QListView* Two_Short = nullptr;
    QListView* Buy_Next = nullptr;
    QPushButton* Copy_Buy_Next = nullptr;

    void setup_my_bar(QWidget* window);

    static QString caption();
    // The captions of the drink lists, with their counts and access keys; without the "&" they
    // are the lists' names as well.
    static QString can_make_caption(int count);
    static QString one_short_caption(int count);
    static QString two_short_caption(int count);
    static QString buy_next_caption();
    // The heading of a group of the Ingredients list, by its number in bar::Group.
    static QString group_heading(int group);
};

// A caption without its access key marks, as a screen reader names the control.
QString without_access_keys(const QString& caption);

} // namespace forms
