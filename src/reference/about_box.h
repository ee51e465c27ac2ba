#pragma once
// The drinking team's window. Its roster is not its own: the menu command that opens it sets
// the roster panel every time.
#include "forms/about_box_form.h"

#include <QString>
#include <QWidget>

namespace reference {

// Ten lines joined by CR LF, each " Role: Name (Nickname)", in the team's lineup order.
QString team_roster();

class About_Box : public QWidget, public forms::AboutBoxForm {
    Q_OBJECT
public:
    explicit About_Box(QWidget* parent = nullptr);

    // The roster belongs to the opening: every show() sets it again, also on a shown window.
    void setVisible(bool visible) override;
};

} // namespace reference
