#pragma once
// Finds the schema.org Recipes of a JSON-LD file or of a saved web page (its JSON-LD blocks, or
// its microdata when it has none) and reads each, through recipe_mapping.h, into the drink the
// guide would store. Facts only: what went wrong is a typed problem, and what the user reads of
// it and of the recipes is worded by the window that shows them.
#include "exchange/recipe_mapping.h"
#include "platform/whole_file.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace exchange {

// Larger files are refused before a byte is read. An export of a guide of a million drinks
// (five times the largest the program is measured at) takes about 450 MB; files are read one
// recipe at a time, so the memory a file needs is its size and the drinks it gives.
inline constexpr qint64 kMaxImportBytes = qint64(1) << 30;

enum class Problem {
    TooLarge,   // detail: the file's size in bytes
    Unreadable, // file: why (no regular file, the system's reason)
    NotUtf8,    // the file (or the block) is not UTF-8 text
    NotJson,    // detail: the parser's message
    TooDeep,    // nested past what the parser takes
    NoJsonLd,   // a page with neither a JSON-LD block nor microdata
    NoRecipe,   // data without any Recipe
    WrongType,  // detail: the property; recipe: the recipe's name, position: where it is
    Cancelled,
};

struct ReadProblem {
    Problem kind;
    int block = 0; // the page's JSON-LD block, from 1; 0 for the whole file
    QString detail;
    QString recipe;   // the recipe it concerns, for WrongType; empty when it has no name
    int position = 0; // that recipe's place among the file's recipes, from 1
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
// A page: its <script type="application/ld+json"> blocks, each read alone (a broken one that
// held a recipe is a problem, the others are still read), or its microdata.
ReadResult read_page(const QByteArray& html, const ReadProgress& progress = {});
// A file: only a regular file, refused above kMaxImportBytes before it is read; .html and .htm
// files (and files that begin with '<') are pages, others JSON-LD.
ReadResult read_recipe_file(const QString& path, const ReadProgress& progress = {});

} // namespace exchange
