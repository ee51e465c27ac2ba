#pragma once
// The program object: it holds the drink file, the store and the main window, opens (and on a
// first start seeds) the file, creates the other windows the first time they are shown, giving
// each what it works on, and runs the exit sequence.
//
//   Program --owns--> store::DrinkStore --> TPW77.ROL
//      |                     ^   |
//      +--owns--> view_drink-+   +--(DrinkView: show the drink)--> view_drink
//      +--makes--> the other windows, each given the store and the view
//
// How a window other than the main one ends, the one rule: it deletes itself when it closes
// (Qt::WA_DeleteOnClose, set in its constructor); the search window and My Bar, which keep their
// lists, are only ever hidden, so they live for the run. The program watches them through QPointer
// and, at exit, deletes in order those still there. Their Qt parent, the main window, only keeps
// them above it: the program's deletion comes first, so the parent never has one left to delete.
#include "shell/view_drink.h"
#include "store/drink_store.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

namespace editor {
class Edit_Drink;
}
namespace exchange {
class ImportDrinks;
}

namespace shell {

// The folder tried when TPW77.ROL is not in the current directory (native_folder maps it).
inline const QString kSecondFolder = QStringLiteral("C:\\POURBOOK\\");

class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // Opens TPW77.ROL from the current directory, else from "C:\POURBOOK\" (copying the
    // pristine database there first when neither holds one), and shows drink 1 in the main
    // window, which is not shown yet. When neither opens, the user is told why and false is
    // returned.
    bool open(const QString& pristine_path);

    store::DrinkStore& store() { return store_; }
    view_drink& main_window() { return *main_window_; }

    // The folder text the database was opened from: empty, or "C:\POURBOOK\" after a retry.
    QString Database_Folder;

    // Enrols a window made elsewhere, so the exit command destroys it in its turn.
    void register_window(OtherWindow which, QWidget* window);
    // The window if it has been created and not destroyed since.
    QWidget* window(OtherWindow which) const;
    // Creates the window the first time, then shows it and brings it to the front.
    void show_window(OtherWindow which);

    // Asks, stores the marks on screen, destroys the other windows in order, closes the file
    // and ends the event loop. A No anywhere leaves everything as it was; returns whether the
    // program ended.
    bool Exit_Program();

    // Edit Drink and Add New Drink: the editor on the shown drink or on a new one. While it is
    // open, either brings it to the front, and Edit Drink makes the drink on screen the one that
    // Cancel returns to.
    void open_editor(bool new_drink);
    // The editor while it is open.
    editor::Edit_Drink* editor_window() const;
    // Export Drinks: its dialog over the main window, on the shown drink.
    void open_export();
    bool has_ended() const { return ended_; }

    // Import Drinks: the file dialog, then the import window on what the file holds. While the
    // window is open, the command brings it to the front.
    void import_drinks();
    exchange::ImportDrinks* import_window() const;

private:
    void open_from_folder();
    QWidget* create_window(OtherWindow which);

    store::DrinkStore store_;
    std::unique_ptr<view_drink> main_window_;
    std::array<QPointer<QWidget>, kOtherWindowCount> windows_;
    QPointer<exchange::ImportDrinks> import_window_;
    bool ended_ = false;
};

} // namespace shell
