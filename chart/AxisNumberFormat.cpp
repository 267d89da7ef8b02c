/*
 * Turns a number into text by letting Qt round it to three decimals and then editing the digits
 * alone. Rounding comes first so that a carry is grouped too: 999.9996 becomes 1000.000 and then
 * "1,000".
 */
#include "chart/AxisNumberFormat.h"

namespace {

QString GroupThousands(const QString& digits) {
    QString grouped;
    const qsizetype count = digits.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A comma goes in where a multiple of three digits remains: in 12345, at i = 2.
        if (i > 0 && (count - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

QString FormatAxisNumber(double value) {
    QString fixed = QString::number(value, 'f', 3);
    const bool negative = fixed.startsWith('-');
    if (negative)
        fixed.remove(0, 1);

    const qsizetype point = fixed.indexOf('.');
    QString decimals = fixed.mid(point + 1);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    const QString integer = fixed.left(point);

    // A value that rounds to zero shows no sign.
    const bool roundsToZero = decimals.isEmpty() && integer == "0";
    QString text = (negative && !roundsToZero) ? "-" : "";
    text += GroupThousands(integer);
    if (!decimals.isEmpty())
        text += '.' + decimals;
    return text;
}
