#include "reference/bar_lists.h"

#include "platform/dialogs.h"

#include <QCoreApplication>

namespace reference {

namespace {

QString core_list() {
    return QCoreApplication::translate("reference",
                                       "Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if "
                                       "you're ready to rock), Lemon Juice, "
                                       "Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, "
                                       "Pineapple Juice, Rose's Lime Juice, "
                                       "Salt, Southern Comfort, Tequila, Triple Sec, Vodka");
}
QString middle_additions() {
    return QCoreApplication::translate(
        "reference",
        "Amaretto, Apple Juice, Bailey's Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, "
        "Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, "
        "Gin, "
        "Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato "
        "Juice, Tomato Juice, Whiskey, Wine");
}
QString large_additions() {
    return QCoreApplication::translate(
        "reference",
        "and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, "
        "Cherry "
        "Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach "
        "Nectar, Scotch, Sweet Vermouth, Zima");
}

const QString kBreak = QStringLiteral("\r\t");

} // namespace

QString Get_Bar_Drinks(int bar_size) {
    QString t = core_list();
    if (bar_size == 2)
        t += kBreak + QCoreApplication::translate("reference", " and... ");
    if (bar_size == 3)
        t += QStringLiteral(", ");
    if (bar_size > 1)
        t += middle_additions();
    if (bar_size > 2)
        t += kBreak + large_additions();
    return t;
}

QString bar_list_title(int bar_size) {
    switch (bar_size) {
    case 1:
        return QCoreApplication::translate("reference", "The Dormitory Bar");
    case 2:
        return QCoreApplication::translate("reference", "The Apartment Bar");
    case 3:
        return QCoreApplication::translate("reference", "The Fanatic Bar");
    default:
        return QString();
    }
}

void show_bar_list(QWidget* parent, int bar_size) {
    platform::dialogs().inform(parent, bar_list_title(bar_size), Get_Bar_Drinks(bar_size),
                               platform::MessageIcon::Information);
}

} // namespace reference
