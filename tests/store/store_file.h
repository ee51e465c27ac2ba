#pragma once
// A drink file in a temporary folder, written afresh for each test, and a store opened on it.
#include "store/drink_store.h"
#include "test_database.h"

#include <QFile>
#include <QTemporaryDir>

namespace testing_support {

class StoreFile {
protected:
    QTemporaryDir dir_;
    QString path_;

    bool write(const std::vector<TestDrink>& drinks, const std::vector<TestLine>& lines) {
        fresh_path();
        return write_test_database(path_, drinks, lines);
    }
    bool write_numbered(int count) {
        fresh_path();
        return write_numbered_database(path_, count);
    }
    void open(store::DrinkStore& store) {
        store.database().Open_Drink_Database(path_);
        store.Find_Highest_Index();
    }

private:
    void fresh_path() {
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        QFile::remove(path_);
    }
};

} // namespace testing_support
