#pragma once
// Finds the schema.org Recipe objects in a JSON-LD file or in the script blocks of a saved web
// page, and reads each into the drink the guide would store: name, lines, directions, comments,
// and the tried mark and rating when the file is one of this program's own exports. Facts only:
// what went wrong is a typed problem, worded by the window that shows it.
#include "platform/whole_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace exchange {

// Larger files are refused before a byte is read: a year of exports of a full guide is far
// below it, and a parsed JSON document takes several times its size in memory.
inline constexpr qint64 kMaxImportBytes = qint64{64} * 1024 * 1024;

struct RecipeLine {
    double quantity = 0;
    QString unit;
    QString ingredient;
    QString source; // the text it was read from, as the page had it
    bool cut = false;
};

struct Recipe {
    QString name;
    QString directions;
    QString comments;
    bool tried = false;
    QString rating;
    std::vector<RecipeLine> lines; // at most kLineLimit, the hidden category lines included
    // What did not fit the editor's limits.
    bool name_cut = false;
    int lines_left_out = 0;
};

enum class Problem {
    TooLarge,   // detail: the file's size in bytes
    Unreadable, // file: why (no regular file, the system's reason)
    NotUtf8,    // the file (or the block) is not UTF-8 text
    NotJson,    // detail: the parser's message
    TooDeep,    // nested past what the parser takes
    NoJsonLd,   // a page without any JSON-LD block
    NoRecipe,   // JSON-LD without any Recipe
    WrongType,  // detail: the property; recipe: the recipe's name
    Cancelled,
};

struct ReadProblem {
    Problem kind;
    int block = 0; // the page's JSON-LD block, from 1; 0 for the whole file
    QString detail;
    QString recipe;               // the recipe it concerns, for WrongType
    platform::FileProblem file{}; // for Unreadable
};

struct ReadResult {
    std::vector<Recipe> recipes;
    std::vector<ReadProblem> problems;
};

// Called now and then with the recipes read so far and the number found; false cancels, and
// the result then holds no recipe and the Cancelled problem.
using ReadProgress = std::function<bool(int done, int total)>;

// A JSON-LD document: one Recipe, a list, a @graph, Recipes nested in other objects.
ReadResult read_json_ld(const QByteArray& json, const ReadProgress& progress = {});
// Every <script type="application/ld+json"> block of a page; a broken block is a problem and
// the others are still read.
ReadResult read_page(const QByteArray& html, const ReadProgress& progress = {});
// A file: only a regular file, refused above kMaxImportBytes before it is read; .html and .htm
// files (and files that begin with '<') are pages, others JSON-LD.
ReadResult read_recipe_file(const QString& path, const ReadProgress& progress = {});

} // namespace exchange
