// The floor of start-up that any build of the main window pays: the main window's form, made
// and filled with drink 1 as the program shows it (texts read from the bundled drinks when the
// probe was built), centred, shown and painted, then the process ends. It has no database,
// store or title window, and sets the application up with Qt's defaults beside the program's
// identity.
//   form_window_probe
#include "drink_one_texts.h"
#include "exposed.h"
#include "forms/view_drink_form.h"
#include "platform/app_info.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>

namespace {

QString text(const char16_t* utf16) {
    return QString::fromUtf16(utf16);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(platform::app_info::kWindowClass));
    QApplication::setApplicationVersion(QLatin1String(platform::app_info::kVersion));
    QApplication::setDesktopFileName(QLatin1String(platform::app_info::kId));

    QMainWindow window;
    forms::ViewDrinkForm form;
    form.setup_view_drink(&window);
    platform::Centre_Window(&window);

    form.drink_name->set_caption(text(drink_one::kName));
    form.Ingredients->set_caption(text(drink_one::kIngredients));
    form.d_directions->set_text(text(drink_one::kDirections));
    form.d_Tapwright->set_text(text(drink_one::kComments));
    form.Tried_Drink->set_caption(text(drink_one::kTried));
    form.drink_rating->set_text(text(drink_one::kRating));
    form.drink_rating->setEnabled(drink_one::kRatingEnabled);
    form.Number_People->set_text(text(drink_one::kServings));
    form.Previous_Rec->setEnabled(drink_one::kPreviousEnabled);
    form.Next_Rec->setEnabled(drink_one::kNextEnabled);
    form.m_drink_at(1)->setText(text(drink_one::kRecallText));
    form.m_drink_at(1)->setData(text(drink_one::kRecallKey));

    window.show();
    QuitWhenExposed quit(window);
    return app.exec();
}
