#pragma once
// The Recall menu: the nine items m_drink(1) to m_drink(9) hold the drinks shown most recently,
// newest first. Each item keeps its key text (" N", the drink number) in QAction::data().
#include "forms/view_drink_form.h"

#include <QString>
#include <array>

class QAction;

namespace shell {

using RecallItems = std::array<QAction*, forms::kRecallItems>;

// Puts the drink just shown at the top: a listed drink moves up, a new one pushes the others
// down and the ninth falls off. The name is shown literally, "&" included.
void update_recall_list(const RecallItems& items, int current_index, const QString& shown_name);

QString recall_key(const QAction* item);
// The drink number in the item's key text.
int recall_number(const QAction* item);

} // namespace shell
