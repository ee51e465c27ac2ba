#include "shell/program.h"

#include "bar/my_bar.h"
#include "editor/edit_drink.h"
#include "exchange/export_drinks.h"
#include "exchange/import_drinks.h"
#include "platform/dialogs.h"
#include "platform/panel3d.h"
#include "platform/paths.h"
#include "platform/program_info.h"
#include "reference/about_box.h"
#include "reference/tobis_thanks.h"
#include "reference/when_chart.h"
#include "reference/when_to_say.h"
#include "search/select_screen.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "wording/store_messages.h"
#include "wording/store_notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

Program::Program() : main_window_(std::make_unique<view_drink>(store_)) {
    store_.set_view(*main_window_);
    connect(main_window_.get(), &view_drink::exit_requested, this, &Program::Exit_Program);
    connect(main_window_.get(), &view_drink::window_requested, this, &Program::show_window);
    connect(main_window_.get(), &view_drink::editor_requested, this, &Program::open_editor);
    connect(main_window_.get(), &view_drink::export_requested, this, &Program::open_export);
    connect(main_window_.get(), &view_drink::import_requested, this, &Program::import_drinks);
}

Program::~Program() {
    for (QPointer<QWidget>& window : windows_)
        delete window.data();
    delete import_window_.data();
    main_window_.reset();
    store_.database().Close_Drink_Database();
}

bool Program::open(const QString& pristine_path) {
    const QString second_folder = platform::native_folder(kSecondFolder);
    const QString& name = store::kDatabaseFileName;
    if (!QFileInfo::exists(name) && !QFileInfo::exists(second_folder + name) &&
        !pristine_path.isEmpty() && QFileInfo(pristine_path).isFile()) {
        // The user's own copy: their marks and edits never touch the bundled file.
        QDir().mkpath(second_folder);
        const QString copy = second_folder + name;
        if (QFile::copy(pristine_path, copy))
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    Database_Folder = QString();
    try {
        open_from_folder();
    } catch (const store::StoreError&) {
        Database_Folder = kSecondFolder;
        store_.database().Close_Drink_Database();
        try {
            open_from_folder();
        } catch (const store::StoreError& second) {
            store_.database().Close_Drink_Database();
            platform::dialogs().inform(
                nullptr, platform::program_title(),
                tr("The drink database %1 could not be opened, neither in the current folder "
                   "nor in %2.\n\n%3")
                    .arg(name, QDir::toNativeSeparators(second_folder),
                         wording::StoreMessages::text(second)),
                platform::MessageIcon::Critical);
            return false;
        }
    }
    try {
        store_.Load_Drink(1);
    } catch (const store::StoreError& error) {
        // Nothing was on screen yet, so nothing can have been lost; the window shows what it can.
        wording::tell_store_error(main_window_.get(), error);
    }
    // An older file takes its indexes as it opens, which is a write like any other.
    wording::tell_backup_problem(main_window_.get(), store_);
    return true;
}

void Program::open_from_folder() {
    store_.database().Open_Drink_Database(platform::native_folder(Database_Folder) +
                                          store::kDatabaseFileName);
    store_.Find_Highest_Index();
}

void Program::register_window(OtherWindow which, QWidget* window) {
    windows_[std::size_t(which)] = window;
}

QWidget* Program::window(OtherWindow which) const {
    return windows_[std::size_t(which)].data();
}

void Program::show_window(OtherWindow which) {
    // The editor starts afresh on the shown drink at each opening, as Edit Drink opens it.
    if (which == OtherWindow::Edit_Drink) {
        open_editor(false);
        return;
    }
    QPointer<QWidget>& slot = windows_[std::size_t(which)];
    if (!slot)
        slot = create_window(which);
    if (!slot)
        return;
    slot->show();
    slot->raise();
    slot->activateWindow();
}

QWidget* Program::create_window(OtherWindow which) {
    // Each window is made here, on the store and the main window, the first time it is shown.
    QWidget* parent = main_window_.get();
    switch (which) {
    case OtherWindow::About_Box:
        return new reference::About_Box(parent);
    case OtherWindow::Tobis_Thanks:
        return new reference::Tobis_Thanks(parent);
    case OtherWindow::When_To_Say: {
        auto* window = new reference::When_To_Say(parent);
        connect(window, &reference::When_To_Say::chart_requested, this,
                [this] { show_window(OtherWindow::When_Chart); });
        return window;
    }
    case OtherWindow::When_Chart:
        return new reference::When_Chart(parent);
    case OtherWindow::MyBar:
        return new bar::MyBar(store_, parent);
    case OtherWindow::Select_Screen: {
        auto* window = new search::Select_Screen(store_, store_.drink_view(), parent);
        // Its first showing centres it and lists every drink.
        window->open();
        return window;
    }
    default:
        return nullptr;
    }
}

editor::Edit_Drink* Program::editor_window() const {
    auto* editor = qobject_cast<editor::Edit_Drink*>(window(OtherWindow::Edit_Drink));
    // A closed editor is hidden until its deletion comes round.
    return editor && editor->isVisible() ? editor : nullptr;
}

void Program::open_editor(bool new_drink) {
    if (editor::Edit_Drink* open = editor_window()) {
        // Edit Drink marks the drink on screen now as the one Cancel returns to, as at the first
        // opening. A window blanked for a new drink shows none, so the mark stays where it was.
        if (!new_drink && store_.shown_index() != 0)
            store_.begin_editing_shown_drink();
        open->raise();
        open->activateWindow();
        return;
    }
    if (new_drink) {
        try {
            store_.begin_new_drink(view_drink::new_drink_placeholders());
        } catch (const store::StoreError& error) {
            wording::tell_store_error(main_window_.get(), error);
            return;
        }
    } else {
        store_.begin_editing_shown_drink();
    }
    auto* editor = new editor::Edit_Drink(store_, store_.drink_view(), main_window_.get());
    register_window(OtherWindow::Edit_Drink, editor);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

void Program::open_export() {
    auto* dialog = new exchange::ExportDrinks(store_, main_window_.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

exchange::ImportDrinks* Program::import_window() const {
    return import_window_.data();
}

void Program::import_drinks() {
    if (import_window_) {
        import_window_->raise();
        import_window_->activateWindow();
        return;
    }
    // A new drink in the editor has the number the first imported drink would take.
    if (editor::Edit_Drink* editor = editor_window();
        editor && editor->content().target > store_.Highest_Index) {
        platform::dialogs().inform(main_window_.get(), platform::program_title(),
                                   tr("Save or cancel the new drink in the editor "
                                      "before importing drinks."),
                                   platform::MessageIcon::Information);
        editor->raise();
        editor->activateWindow();
        return;
    }
    try {
        import_window_ = exchange::open_import(main_window_.get(), store_);
    } catch (const store::StoreError& error) {
        wording::tell_store_error(main_window_.get(), error);
    }
}

bool Program::Exit_Program() {
    if (ended_)
        return true;
    if (!platform::dialogs().ask_yes_no(main_window_.get(), tr("Exit..."),
                                        tr("Exit Tapwright Tobi?")))
        return false;
    // Unsaved edits are lost only when the editor's own question says so.
    if (editor::Edit_Drink* editor = editor_window(); editor && !editor->confirm_discard())
        return false;

    // The marks on screen belong to the shown drink; leaving must not lose them unseen.
    try {
        store_.Save_Tried_Rating();
    } catch (const store::StoreError& error) {
        const QString question =
            tr("The tried mark and rating of \"%1\" could not be stored:\r\r%2\r\r"
               "Exit anyway and lose them?")
                .arg(main_window_->shown_drink_name(), wording::StoreMessages::text(error));
        if (!platform::dialogs().ask_yes_no(main_window_.get(), platform::program_title(),
                                            question)) {
            wording::tell_backup_problem(main_window_.get(), store_);
            return false;
        }
    }
    wording::tell_backup_problem(main_window_.get(), store_);

    for (QPointer<QWidget>& window : windows_)
        delete window.data();
    delete import_window_.data();
    store_.database().Close_Drink_Database();

    ended_ = true;
    main_window_->close_for_exit();
    QCoreApplication::exit(0);
    return true;
}

} // namespace shell
