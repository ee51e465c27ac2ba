#include "shell/recall_list.h"

#include <QAction>

namespace shell {

namespace {

const QString kUnusedCaption = QStringLiteral("drink1");

QAction* at(const RecallItems& items, int number) {
    return items[std::size_t(number - 1)];
}

} // namespace

QString recall_key(const QAction* item) {
    return item->data().toString();
}

int recall_number(const QAction* item) {
    return recall_key(item).trimmed().toInt();
}

void update_recall_list(const RecallItems& items, int current_index, const QString& shown_name) {
    const QString key = QLatin1Char(' ') + QString::number(current_index);

    int p = 0;
    for (int i = forms::kRecallItems; i >= 1; --i) {
        if (recall_key(at(items, i)) == key) {
            p = i;
            break;
        }
    }
    // Item 1 still captioned "drink1" means nothing has been listed yet: nothing moves.
    if (p == 0 && at(items, 1)->text() != kUnusedCaption)
        p = forms::kRecallItems;

    for (int j = p - 1; j >= 1; --j) {
        QAction* from = at(items, j);
        if (!from->isVisible())
            continue;
        QAction* to = at(items, j + 1);
        // From the third character on: the access-key prefix "&j" is replaced, ". name" kept.
        to->setText(QLatin1Char('&') + QString::number(j + 1) + from->text().mid(2));
        to->setData(recall_key(from));
        to->setVisible(true);
    }

    QString name = shown_name;
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    at(items, 1)->setText(QStringLiteral("&1. ") + name);
    at(items, 1)->setData(key);
}

} // namespace shell
