#pragma once
// My Bar's design: the Find box over the ingredients with their check boxes, and beside them the
// drinks that can be made, those one bottle short, and the bottles to buy next. Behaviour lives
// in bar/my_bar.
#include <QString>

class QLabel;
class QLineEdit;
class QListView;
class QWidget;

namespace forms {

inline const QString kMyBarCaption = QStringLiteral("Tapwright Tobi's Bar");
// The window's size when it opens, in twips; it may be resized.
inline constexpr int kMyBarClientWidth = 9600;
inline constexpr int kMyBarClientHeight = 6600;

// The captions of the two drink lists, with their counts; they are the lists' names as well.
QString can_make_caption(int count);
QString one_short_caption(int count);
inline const QString kBuyNextCaption = QStringLiteral("Buy next");

class MyBarForm {
public:
    QLineEdit* Find = nullptr;
    QListView* Ingredients = nullptr;
    QLabel* Can_Make_Label = nullptr;
    QListView* Can_Make = nullptr;
    QLabel* One_Short_Label = nullptr;
    QListView* One_Short = nullptr;
    QListView* Buy_Next = nullptr;

    void setup_my_bar(QWidget* window);
};

} // namespace forms
