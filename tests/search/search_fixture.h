#pragma once
// The search window opened on a real drink file, beside a store whose drinks are shown in a view
// that records what it is given (the main window's part in a search), and the drinks most of its
// tests search.
#include "platform/command3d.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"
#include "platform/text_box.h"
#include "recording_view.h"
#include "search/select_screen.h"
#include "store/criterion.h"
#include "store/drink_store.h"
#include "test_database.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace testing_support {

class SearchFixture {
public:
    // Writes the file (running `then_sql` on it, if given), opens the store on it and shows
    // drink `shown`; the window is made but not yet opened.
    bool write(const std::vector<TestDrink>& drinks, const std::vector<TestLine>& lines,
               int shown = 1, const QString& then_sql = QString()) {
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        QString error;
        if (!write_test_database(path_, drinks, lines, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (!then_sql.isEmpty())
            query_file(path_, then_sql);
        store_.database().Open_Drink_Database(path_);
        store_.Find_Highest_Index();
        store_.Load_Drink(shown);
        window_ = std::make_unique<search::Select_Screen>(store_, view_);
        return true;
    }

    // Opens the window and waits until it has the keyboard.
    bool open() {
        window_->open();
        if (!QTest::qWaitForWindowActive(window_.get()))
            return false;
        // The offscreen platform keeps its focus window through a hide, so showing the window
        // again does not activate it the way a window manager would.
        if (QApplication::activeWindow() != window_.get())
            QApplication::setActiveWindow(window_.get());
        return QApplication::activeWindow() == window_.get();
    }

    search::Select_Screen& w() { return *window_; }
    store::DrinkStore& store() { return store_; }
    RecordingView& view() { return view_; }
    const QString& path() const { return path_; }

    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < window_->Select_Drink->entry_count(); ++i)
            texts << window_->Select_Drink->entry_text(i);
        return texts;
    }
    QString count_text() const { return window_->Num_Drink->caption(); }

    // Types the word into Criterion and presses Enter.
    void search_for(const QString& word) {
        window_->Criterion->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(window_->Criterion, word);
        QTest::keyClick(window_->Criterion, Qt::Key_Return);
    }
    void choose_mode(forms::SearchMode mode) {
        platform::Option3D* button = window_->Search_What[std::size_t(mode)];
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Renames the drink in the file while the window is open, as the editor would.
    void rename(int drink, const QString& name) {
        store::RecordSet& drinks = store_.database().drinks();
        drinks.find_first(store::Criterion::drink_number(drink));
        drinks.edit();
        drinks.set_field(QStringLiteral("drink_name"), name);
        drinks.update();
    }

private:
    QTemporaryDir dir_;
    QString path_;
    RecordingView view_;
    store::DrinkStore store_{view_};
    std::unique_ptr<search::Select_Screen> window_;
};

inline const QString kGinFizz = QStringLiteral("Gin Fizz");

// Seven drinks, two of them named alike, with names and ingredients that hold letter case,
// accents, quotes and the characters SQL patterns give a meaning to.
inline const std::vector<TestDrink> kDrinks = {
    {1, kGinFizz, {}, {}, false, {}},
    {2, QStringLiteral("margarita"), {}, {}, false, {}},
    {3, QStringLiteral("Crème de Menthe Frappé"), {}, {}, false, {}},
    {4, QStringLiteral("Secret Sour"), {}, {}, false, {}},
    {5, QStringLiteral("Odd \"Quote\" Punch"), {}, {}, false, {}},
    {6, kGinFizz, {}, {}, true, QStringLiteral("9")},
    {7, QStringLiteral("Tequila Sunrise"), {}, {}, false, {}},
};

inline const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("oz"), QStringLiteral("Lime juice")},
    {1, 1.0, QStringLiteral("oz"), QStringLiteral("Sloe gin")},
    {2, 2.0, QStringLiteral("oz"), QStringLiteral("Tequila")},
    {2, 1.0, QStringLiteral("oz"), QStringLiteral("Lime juice")},
    {3, 1.0, QStringLiteral("oz"), QStringLiteral("Crème de menthe")},
    {4, 1.0, QStringLiteral("Cat"), QStringLiteral("Gin")},
    {4, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Rum \"151\"")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("100% juice")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Sugar_syrup")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Star* anise")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Why? water")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("No#1 bitters")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("[Special] mix")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Back\\slash")},
    {6, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {6, 4.0, QStringLiteral("oz"), QStringLiteral("Soda water")},
    {7, 2.0, QStringLiteral("oz"), QStringLiteral("Tequila")},
    {7, 0.5, QStringLiteral("oz"), QStringLiteral("Grenadine")},
};

// The whole listing of kDrinks, in the list's order.
inline const QStringList kAllSorted = {
    QStringLiteral("Crème de Menthe Frappé"),
    kGinFizz,
    kGinFizz,
    QStringLiteral("margarita"),
    QStringLiteral("Odd \"Quote\" Punch"),
    QStringLiteral("Secret Sour"),
    QStringLiteral("Tequila Sunrise"),
};

// The caption of Num_Drink for count drinks and the words shown under "Selections:".
inline QString caption_for(int count, const QString& words) {
    return QStringLiteral("%1 Drinks Currently Selected in Database\r\rSelections:\r%2")
        .arg(count)
        .arg(words);
}

} // namespace testing_support
