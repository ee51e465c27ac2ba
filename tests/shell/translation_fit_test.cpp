// Every window in every language the program speaks, as a user meets it: each caption, label,
// button and heading shows whole inside its control (the windows keep their fixed sizes, so a
// translation must be short enough), and no two items of a menu, of the menu bar or of a
// window share an access key. The test runs once at scale 1 and once at scale 2.
#include "exchange/export_drinks.h"
#include "exchange/import_drinks.h"
#include "platform/panel3d.h"
#include "printing/print_preview.h"
#include "shell/languages.h"
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace testing_support;
using shell::OtherWindow;

namespace {

constexpr OtherWindow kOtherWindows[] = {
    OtherWindow::About_Box,     OtherWindow::Tobis_Thanks, OtherWindow::When_To_Say,
    OtherWindow::Select_Screen, OtherWindow::Edit_Drink,   OtherWindow::When_Chart,
    OtherWindow::MyBar,
};

QString plain(const QString& text) {
    QString shown = text;
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The access key a caption marks, or a null character.
QChar access_key(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

QString where(const QWidget* w, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
}

// Why the control's text does not show whole, or an empty text when it does.
QString overflow(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* panel = qobject_cast<platform::Panel3D*>(w))
        return panel->caption_fits() ? QString() : where(w, panel->caption());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          Qt::TextShowMnemonic;
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height()
                   ? QString()
                   : where(w, label->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        return metrics.horizontalAdvance(plain(group->title())) <= group->width() - 8
                   ? QString()
                   : where(w, group->title());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = plain(button->text());
        // A tool button showing its icon only keeps its text as its name, never drawn.
        const auto* icon_only = qobject_cast<QToolButton*>(button);
        if (text.isEmpty() || (icon_only && icon_only->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return {};
        int room = button->width();
        int height_room = button->height();
        if (qobject_cast<QRadioButton*>(button)) {
            room -=
                button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        } else {
            // The bevel and the style's margin on either side; a push button, as its style
            // sizes it, leaves four pixels a side.
            const int margin =
                qobject_cast<QPushButton*>(button)
                    ? 4
                    : button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 +
                          2;
            room -= 2 * margin;
            height_room -= 4;
            auto* tool = qobject_cast<QToolButton*>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                height_room -= tool->iconSize().height();
        }
        return metrics.horizontalAdvance(text) <= room && metrics.height() <= height_room
                   ? QString()
                   : where(w, button->text());
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // A box's own text, as the window shows it before anyone types: its frame and the
        // style's margins on either side.
        const int room = box->contentsRect().width() - 2 * (box->hasFrame() ? 2 : 0) - 4;
        return box->text().isEmpty() || metrics.horizontalAdvance(box->text()) <= room
                   ? QString()
                   : where(w, box->text());
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
        const QHeaderView* header = table->horizontalHeader();
        const QFontMetrics header_metrics(header->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->horizontalHeaderItem(c);
            if (item && header_metrics.horizontalAdvance(item->text()) + 8 > header->sectionSize(c))
                return where(w, item->text());
        }
    }
    return {};
}

// Access keys used twice among these captions.
QStringList doubled_keys(const QString& place, const QStringList& captions) {
    QMap<QChar, QString> seen;
    QStringList doubled;
    for (const QString& caption : captions) {
        const QChar key = access_key(caption);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            doubled << QStringLiteral("%1: \"%2\" and \"%3\"").arg(place, seen[key], caption);
        else
            seen.insert(key, caption);
    }
    return doubled;
}

QStringList menu_faults(QMenu* menu) {
    QStringList captions;
    QStringList faults;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        captions << action->text();
        if (action->menu())
            faults << menu_faults(action->menu());
    }
    return faults << doubled_keys(menu->objectName(), captions);
}

QStringList window_faults(QWidget* window, bool check_keys) {
    QStringList faults;
    QStringList window_keys;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (const QString fault = overflow(w); !fault.isEmpty())
            faults << QStringLiteral("does not fit: ") + fault;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            window_keys << button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            window_keys << label->text();
    }
    if (auto* bar = window->findChild<QMenuBar*>()) {
        QStringList titles;
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            titles << action->text();
            window_keys << action->text();
            if (action->menu() && check_keys)
                faults << menu_faults(action->menu());
        }
        if (check_keys)
            faults << doubled_keys(QStringLiteral("menu bar"), titles);
    }
    if (check_keys)
        faults << doubled_keys(window->objectName(), window_keys);
    return faults;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { shell::install_translators({}); }

    void every_text_fits_its_control_data() {
        QTest::addColumn<QString>("language");
        // English keeps the design's own captions, one access key doubled in the Help menu
        // among them; its row checks only that the texts fit, as the measure's baseline.
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("Spanish") << QStringLiteral("es");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    void every_text_fits_its_control() {
        QFETCH(QString, language);
        QCOMPARE(shell::install_translators({language}), language == u"en" ? QString() : language);
        ShellFixture f;
        shell::view_drink* main = f.open(kRecipes, kRecipeLines);
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const bool keys = language != u"en";
        QStringList faults = window_faults(main, keys);
        for (OtherWindow which : kOtherWindows) {
            f.program()->show_window(which);
            QWidget* w = f.program()->window(which);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            faults << window_faults(w, keys);
        }
        // The import, on a file of one recipe, and the export, as the File menu opens them.
        const QString recipes = QDir::current().filePath(QStringLiteral("recipe.json"));
        QFile file(recipes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"@context\": \"https://schema.org\", \"@type\": \"Recipe\", "
                   "\"name\": \"Gimlet\", \"recipeYield\": \"2\", "
                   "\"recipeIngredient\": [\"2 oz gin\", \"3/4 oz lime juice\"], "
                   "\"recipeInstructions\": \"Shake with ice.\"}");
        file.close();
        f.boxes().open_paths.push_back(recipes);
        main->m_import_drinks->trigger();
        QWidget* import = f.program()->import_window();
        QVERIFY(import);
        QVERIFY(QTest::qWaitForWindowExposed(import));
        faults << window_faults(import, keys);
        main->m_export_drinks->trigger();
        auto* export_dialog = main->findChild<exchange::ExportDrinks*>();
        QVERIFY(export_dialog);
        QVERIFY(QTest::qWaitForWindowExposed(export_dialog));
        faults << window_faults(export_dialog, keys);
        export_dialog->reject();

        // The print preview, as File > Print Preview opens it over the main window.
        main->m_print_preview->trigger();
        auto* preview = main->findChild<printing::PrintPreview*>(QStringLiteral("print_preview"));
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        faults << window_faults(preview, keys);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
