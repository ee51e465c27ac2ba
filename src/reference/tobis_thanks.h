#pragma once
// The thanks window: one thank-you text shows at a time, the one whose option button is chosen.
#include "forms/tobis_thanks_form.h"

#include <QWidget>

namespace reference {

class Tobis_Thanks : public QWidget, public forms::TobisThanksForm {
    Q_OBJECT
public:
    explicit Tobis_Thanks(QWidget* parent = nullptr);

public Q_SLOTS:
    // Shows thanks panel k and hides the other nine.
    void option_clicked(int k);
};

} // namespace reference
