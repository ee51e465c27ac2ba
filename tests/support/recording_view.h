/*
 * Keeps the state of a drink window in plain public fields. The show and enable methods overwrite
 * a field, and the reading methods return it, so the store gets back what it last showed unless a
 * test changes the field in between, as a user's typing would.
 */
#pragma once
// A stand-in for the window that shows a drink: it records what the store shows, and answers
// with the servings, unit system and marks a test or benchmark sets.
#include "store/drink_view.h"

#include <QString>

namespace testing_support {

struct RecordingView : store::DrinkView {
    // The starting text lets a test tell a field that was never shown from one that was shown
    // empty.
    QString name = QStringLiteral("untouched");
    QString list = QStringLiteral("untouched");
    QString directions = QStringLiteral("untouched");
    QString comments = QStringLiteral("untouched");
    bool tried = false;
    QString rating_text;
    bool rating_enabled = false;
    bool previous_enabled = false;
    bool next_enabled = false;
    // No method here writes the servings or the unit system; they change only when a test sets
    // them.
    QString servings = QStringLiteral("1");
    bool english = true;
    int recall_updates = 0;

    void show_drink_name(const QString& text) override { name = text; }
    QString shown_drink_name() const override { return name; }
    void show_ingredient_list(const QString& text) override { list = text; }
    void show_directions(const QString& text) override { directions = text; }
    void show_comments(const QString& text) override { comments = text; }
    QString shown_directions() const override { return directions; }
    QString shown_comments() const override { return comments; }
    void show_tried(bool on) override { tried = on; }
    bool is_tried() const override { return tried; }
    void show_rating(const QString& text) override { rating_text = text; }
    QString rating() const override { return rating_text; }
    void enable_rating(bool on) override { rating_enabled = on; }
    void enable_previous(bool on) override { previous_enabled = on; }
    void enable_next(bool on) override { next_enabled = on; }
    QString servings_text() const override { return servings; }
    bool english_units() const override { return english; }
    // Counts the calls, so a test can also notice a repeated update.
    void Update_Recall_List() override { ++recall_updates; }
};

} // namespace testing_support
