#pragma once
// The responsible-drinking window: the introduction, the numbered ideas built when it opens,
// and its buttons (the chart, printing the window, closing it).
#include "forms/when_to_say_form.h"

#include <QString>
#include <QWidget>

namespace reference {

// "Ideas to avoid bad situations:", then each numbered idea after a carriage return.
QString ideas_text();

class When_To_Say : public QWidget, public forms::WhenToSayForm {
    Q_OBJECT
public:
    explicit When_To_Say(QWidget* parent = nullptr);

Q_SIGNALS:
    // The BAC% button: whoever keeps the windows opens the chart.
    void chart_requested();

public Q_SLOTS:
    void print_window();
};

} // namespace reference
