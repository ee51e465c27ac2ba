#include "reference/tobis_thanks.h"

#include "platform/panel3d.h"
#include "platform/window.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace reference {

Tobis_Thanks::Tobis_Thanks(QWidget* parent) : QWidget(parent) {
    setup_tobis_thanks(this);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);
    // Enter presses the marked button, Escape closes, as in a dialog.
    platform::use_dialog_keys(this, Command1);

    // The window opens on the first thanks.
    Option1[0]->setChecked(true);
    option_clicked(0);

    // Toggled rather than clicked: the arrow keys move the choice through the group as well.
    connect(options, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        if (checked)
            option_clicked(k);
    });
    connect(Command1, &QAbstractButton::clicked, this, &QWidget::close);
}

void Tobis_Thanks::option_clicked(int k) {
    SSPanel2[std::size_t(k)]->setVisible(true);
    for (int j = 0; j < forms::kThanks; ++j) {
        if (j != k)
            SSPanel2[std::size_t(j)]->setVisible(false);
    }
}

} // namespace reference
