// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QFont;

// A number as a reader writes it: with `digits` significant digits in the locale's format,
// and where that would take an exponent ("4,18E+12") as a power of ten, "4,18 · 10¹²". With
// `superscripts` false the power is written "10^12". "–" for a number that is not finite.
QString NumberText(const QLocale& numbers, double value, int digits, bool superscripts);

// Whether the font, or the fonts it falls back to, draws the superscript digits and minus.
bool DrawsSuperscripts(const QFont& font);
