#pragma once
// The well-stocked bar: what a bar of each size should have on its shelves, and the menu
// command that shows it.
#include <QString>

class QWidget;

namespace reference {

// Bar sizes 1 (Dorm) to 3 (Fanatic); each list builds on the one before.
QString Get_Bar_Drinks(int bar_size);

// The message box title of each bar size.
QString bar_list_title(int bar_size);

// Shows the list of bar size bar_size in an information box.
void show_bar_list(QWidget* parent, int bar_size);

} // namespace reference
