#pragma once
// The blood-alcohol chart window: fixed content, printing the window and closing it.
#include "forms/when_chart_form.h"

#include <QWidget>

namespace reference {

class When_Chart : public QWidget, public forms::WhenChartForm {
    Q_OBJECT
public:
    explicit When_Chart(QWidget* parent = nullptr);

public Q_SLOTS:
    void print_window();
};

} // namespace reference
