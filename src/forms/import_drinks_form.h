#pragma once
// The import window's design: the recipes found, each with its check box, the buttons that tick
// all or none and the count ticked; beside them the chosen recipe's lines as they will be stored
// next to the text each came from, and what else will be stored of it. Behaviour lives in
// exchange/import_drinks.
#include <QCoreApplication>
#include <QString>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace platform {
class Command3D;
}

namespace forms {

inline constexpr int kImportDrinksClientWidth = 9600;
inline constexpr int kImportDrinksClientHeight = 7320;

// The columns of Line_Table.
enum ImportColumn { QuantityColumn = 0, UnitColumn, IngredientColumn, SourceColumn, NoteColumn };

class ImportDrinksForm {
    Q_DECLARE_TR_FUNCTIONS(ImportDrinksForm)

public:
    QLabel* Label1 = nullptr;
    QListWidget* Recipe_List = nullptr;
    QLabel* Label2 = nullptr;
    QTableWidget* Line_Table = nullptr;
    QPushButton* Select_All = nullptr;
    QPushButton* Select_None = nullptr;
    QLabel* Ticked_Count = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Details = nullptr;
    platform::Command3D* Import_Button = nullptr;
    platform::Command3D* Cancel_Button = nullptr;

    void setup_import_drinks(QWidget* window);
};

} // namespace forms
