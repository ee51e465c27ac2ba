/*
 * Puts together the shopping list for a bar size from up to three fixed texts and shows it in an
 * information box under a matching title. The lists are cumulative, so an ingredient is written
 * just in the text of the smallest bar that has it.
 */
#include "reference/bar_lists.h"

#include "platform/dialogs.h"

namespace reference {

namespace {

const QString kCoreList = QStringLiteral(
    "Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if you're ready to rock), Lemon Juice, "
    "Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, Pineapple Juice, Rose's Lime Juice, "
    "Salt, Southern Comfort, Tequila, Triple Sec, Vodka");
const QString kMiddleAdditions = QStringLiteral(
    "Amaretto, Apple Juice, Bailey's Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, "
    "Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, Gin, "
    "Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato "
    "Juice, Tomato Juice, Whiskey, Wine");
const QString kLargeAdditions = QStringLiteral(
    "and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, Cherry "
    "Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach "
    "Nectar, Scotch, Sweet Vermouth, Zima");

const QString kBreak = QStringLiteral("\r\t");

} // namespace

QString Get_Bar_Drinks(int bar_size) {
    // Size 1 is the core list alone. Size 2 adds a break, " and... " and the middle list. Size 3
    // joins core and middle with a plain comma, then adds a break and the large list, so the
    // "and..." stands before the last group in both cases.
    QString t = kCoreList;
    if (bar_size == 2)
        t += kBreak + QStringLiteral(" and... ");
    if (bar_size == 3)
        t += QStringLiteral(", ");
    if (bar_size > 1)
        t += kMiddleAdditions;
    // No "and..." is added here because kLargeAdditions already begins with it.
    if (bar_size > 2)
        t += kBreak + kLargeAdditions;
    return t;
}

QString bar_list_title(int bar_size) {
    switch (bar_size) {
    case 1:
        return QStringLiteral("The Dormitory Bar");
    case 2:
        return QStringLiteral("The Apartment Bar");
    case 3:
        return QStringLiteral("The Fanatic Bar");
    // Any size outside 1 to 3 gets a null QString, so the box is then given an empty title.
    default:
        return QString();
    }
}

void show_bar_list(QWidget* parent, int bar_size) {
    platform::dialogs().inform(parent, bar_list_title(bar_size), Get_Bar_Drinks(bar_size),
                               platform::MessageIcon::Information);
}

} // namespace reference
