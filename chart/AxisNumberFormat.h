#pragma once
// The chart's number format "#,##0.###": thousands grouped with commas, at
// least one integer digit, and at most three decimals with trailing zeros
// dropped (1234.5 -> "1,234.5", 0.25 -> "0.25", 7 -> "7").

#include <QString>

QString FormatAxisNumber(double value);
