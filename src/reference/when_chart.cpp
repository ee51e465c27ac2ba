/*
 * Wires a fixed chart window whose buttons print its own image or close it; closing also deletes
 * the object, so it must be created with new.
 */
#include "reference/when_chart.h"

#include "platform/command3d.h"
#include "platform/window.h"
#include "printing/window_print.h"

namespace reference {

When_Chart::When_Chart(QWidget* parent) : QWidget(parent) {
    setup_when_chart(this);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);

    connect(Print_Drink, &QAbstractButton::clicked, this, &When_Chart::print_window);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &QWidget::close);
}

void When_Chart::print_window() {
    // The namespace is needed: a bare print_window would find this member, which takes no
    // argument.
    printing::print_window(*this);
}

} // namespace reference
