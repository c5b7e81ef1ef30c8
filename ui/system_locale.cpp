/*
 * Turns the decimal point of Qt's system locale into a TDecimalSeparator.
 */
#include "system_locale.h"

#include <QLocale>

TDecimalSeparator SystemDecimalSeparator() {
    return SeparatorFromLocalePoint(QLocale::system().decimalPoint().toStdString());
}
