#include "system_locale.h"

#include <QLocale>

#include "number_text.h"

void ReadDecimalSeparatorFromLocale() {
    SetDecimalSeparator(SeparatorFromLocalePoint(QLocale::system().decimalPoint().toStdString()));
}
