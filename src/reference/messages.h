#pragma once
// The fixed messages of the Reference and Help menus: measures and conversions, about the
// program, how to reach the publisher, and the legal notice.
#include <QString>

class QWidget;

namespace reference {

QString measures_text();
QString about_program_text();
QString contact_text();
QString legal_text();

void show_measures(QWidget* parent);
void show_about_program(QWidget* parent);
void show_how_to_reach(QWidget* parent);
void show_legal(QWidget* parent);

} // namespace reference
