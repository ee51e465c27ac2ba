#pragma once
// The editor opened on a real drink file through a real store, with a recording stand-in for
// the main window, scripted message boxes, and helpers that type and move the focus as a user
// does (a click into a box, Tab, a click on a button), so the handlers see Qt's own order.
#include "editor/edit_drink.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "recording_view.h"
#include "scripted_dialogs.h"
#include "store/drink_store.h"
#include "test_database.h"
#include "typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace testing_support {

class EditorFixture {
public:
    ~EditorFixture() {
        delete editor_.data();
        store_.reset();
    }

    ScopedScriptedDialogs dialogs;
    RecordingView view;

    QString path() const { return dir_.filePath(QStringLiteral("TPW77.ROL")); }
    store::DrinkStore& store() { return *store_; }
    editor::Edit_Drink* editor() const { return editor_.data(); }
    bool editor_closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor_.isNull();
    }

    // Writes the file, opens the store on it and shows drink `shown`.
    bool open(const std::vector<TestDrink>& drinks, const std::vector<TestLine>& lines,
              int shown = 1) {
        QFile::remove(path());
        if (!write_test_database(path(), drinks, lines))
            return false;
        return open_written(shown);
    }
    bool open_written(int shown = 1) {
        store_ = std::make_unique<store::DrinkStore>(view);
        store_->database().Open_Drink_Database(path());
        store_->Find_Highest_Index();
        store_->Load_Drink(shown);
        return true;
    }

    // The editor on the shown drink, as the Edit Drink button opens it.
    editor::Edit_Drink* edit() {
        store_->begin_editing_shown_drink();
        return show(new editor::Edit_Drink(*store_, store_->drink_view()));
    }
    // The editor on a new drink, as Add New Drink opens it.
    editor::Edit_Drink* add_new() {
        store_->begin_new_drink({QStringLiteral("Drink Name"), QStringLiteral("Ingredients"),
                                 QStringLiteral("Directions")});
        return show(new editor::Edit_Drink(*store_, store_->drink_view()));
    }

    static void type_into(platform::Text3D* box, const QString& text) {
        testing_support::type_into(box, text);
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static void click_into(platform::Text3D* box) { click(box->widget()); }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // What the nine rows show: "number|quantity|unit|ingredient" each.
    QStringList rows() const {
        QStringList shown;
        for (int r = 0; r < forms::kIngredientRows; ++r) {
            const auto i = std::size_t(r);
            shown << QStringLiteral("%1|%2|%3|%4")
                         .arg(editor_->Ing_Index[i]->text(), editor_->Quantity[i]->text(),
                              editor_->Unit[i]->text(), editor_->Ingredient[i]->text());
        }
        return shown;
    }

    // The readers below look at the file from outside, so they first close the store's hold.
    // Every ingredient row of one drink as "quantity|unit|ingredient", in stored order.
    QStringList stored_lines(int drink) {
        close_file();
        QStringList lines;
        for (const QVariant& v :
             query_file(path(), QStringLiteral("SELECT Quantity || '|' || ifnull(Unit, '<null>') "
                                               "|| '|' || Ingredient FROM Ingredients WHERE "
                                               "Drink_Index = %1 ORDER BY rowid")
                                    .arg(drink)))
            lines << v.toString();
        return lines;
    }
    QString stored_drink(int drink, const QString& field) {
        close_file();
        const auto rows = query_file(
            path(),
            QStringLiteral("SELECT %1 FROM Rolodex WHERE Drink_Index = %2").arg(field).arg(drink));
        return rows.empty() ? QStringLiteral("<no row>") : rows.front().toString();
    }
    // The whole file as text, to show that nothing in it changed.
    QStringList dump() {
        close_file();
        QStringList all;
        for (const char* sql :
             {"SELECT rowid || ':' || quote(Drink_Index) || quote(Drink_Name) || "
              "quote(Instructions) || quote(Tapwright) || quote(\"Tried?\") || quote(Rating) "
              "FROM Rolodex ORDER BY rowid",
              "SELECT rowid || ':' || quote(Drink_Index) || quote(Quantity) || quote(Unit) || "
              "quote(Ingredient) FROM Ingredients ORDER BY rowid"})
            for (const QVariant& v : query_file(path(), QString::fromLatin1(sql)))
                all << v.toString();
        return all;
    }
    // A value as dump() writes it (SQLite's quote), for the rows a test expects.
    static QString quoted(const QString& text) {
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
               QLatin1Char('\'');
    }
    static QString quoted(double number) {
        return query_file(QStringLiteral(":memory:"),
                          QStringLiteral("SELECT quote(CAST('%1' AS REAL))")
                              .arg(QString::number(number, 'g', 17)))
            .front()
            .toString();
    }
    // One ingredient row as dump() writes it.
    static QString dumped_line(int rowid, int drink, double quantity, const QString& unit,
                               const QString& ingredient) {
        return QStringLiteral("%1:%2").arg(rowid).arg(drink) + quoted(quantity) + quoted(unit) +
               quoted(ingredient);
    }
    void close_file() {
        if (store_)
            store_->database().Close_Drink_Database();
    }

private:
    editor::Edit_Drink* show(editor::Edit_Drink* editor) {
        editor_ = editor;
        editor->show();
        QApplication::setActiveWindow(editor);
        if (!QTest::qWaitForWindowActive(editor))
            qWarning("the editor did not become active");
        return editor;
    }

    QTemporaryDir dir_;
    std::unique_ptr<store::DrinkStore> store_;
    QPointer<editor::Edit_Drink> editor_;
};

// n lines "Line 1".. with quantity k and unit "oz", for drink `drink`.
inline std::vector<TestLine> numbered_lines(int drink, int n) {
    std::vector<TestLine> lines;
    for (int k = 1; k <= n; ++k)
        lines.push_back({drink, double(k), QStringLiteral("oz"), QStringLiteral("Line %1").arg(k)});
    return lines;
}

inline std::vector<TestDrink> plain_drinks(int n) {
    std::vector<TestDrink> drinks;
    for (int i = 1; i <= n; ++i)
        drinks.push_back({i, QStringLiteral("Drink %1").arg(i), QStringLiteral("Stir %1").arg(i),
                          QStringLiteral("Say %1").arg(i), false, QVariant()});
    return drinks;
}

} // namespace testing_support
