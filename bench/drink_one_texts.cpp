// Writes a header holding drink 1 as the main window shows it on start-up: the program opens
// a copy of the drink file and loads drink 1 into its main window, and what the window's
// controls then hold is written out. The form probe fills its form with these, so its floor
// carries the same texts without a database or store.
//   drink_one_texts DATABASE HEADER
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell/program.h"
#include "shell/view_drink.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

// A UTF-16 array, so that no character needs escaping.
void write_text(QTextStream& out, const char* name, const QString& text) {
    out << "inline constexpr char16_t " << name << "[] = {";
    for (const QChar c : text)
        out << "0x" << Qt::hex << unsigned(c.unicode()) << Qt::dec << ", ";
    out << "0};\n";
}

void write_flag(QTextStream& out, const char* name, bool value) {
    out << "inline constexpr bool " << name << " = " << (value ? "true" : "false") << ";\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: drink_one_texts DATABASE HEADER\n");
        return 2;
    }
    // Build steps have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString database = QFile::decodeName(argv[1]);
    const QString header = QFile::decodeName(argv[2]);

    // The program opens TPW77.ROL in the current folder; a copy keeps the bundled file as it
    // is, and the data folder is a scratch one so nothing of the user's is read.
    QTemporaryDir scratch;
    if (!scratch.isValid() ||
        !QFile::copy(database, scratch.filePath(QStringLiteral("TPW77.ROL")))) {
        std::fprintf(stderr, "drink_one_texts: cannot copy %s\n", argv[1]);
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    QDir::setCurrent(scratch.path());

    shell::Program program;
    if (!program.open(QString()))
        return 1;
    const shell::view_drink& w = program.main_window();
    const QAction* recall = w.m_drink_at(1);

    QSaveFile file(header);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QTextStream out(&file);
    out << "#pragma once\n"
        << "// Drink 1 of " << QFileInfo(database).fileName()
        << " as the main window shows it; made by drink_one_texts.\n"
        << "namespace drink_one {\n";
    write_text(out, "kName", w.drink_name->caption());
    write_text(out, "kIngredients", w.Ingredients->caption());
    write_text(out, "kDirections", w.d_directions->text());
    write_text(out, "kComments", w.d_Tapwright->text());
    write_text(out, "kTried", w.Tried_Drink->caption());
    write_text(out, "kRating", w.drink_rating->text());
    write_text(out, "kServings", w.Number_People->text());
    write_text(out, "kRecallText", recall->text());
    write_text(out, "kRecallKey", recall->data().toString());
    write_flag(out, "kRatingEnabled", w.drink_rating->isEnabled());
    write_flag(out, "kPreviousEnabled", w.Previous_Rec->isEnabled());
    write_flag(out, "kNextEnabled", w.Next_Rec->isEnabled());
    out << "} // namespace drink_one\n";
    out.flush();
    return file.commit() ? 0 : 1;
}
