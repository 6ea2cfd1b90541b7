// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class QFont;

// A number as a reader writes it: with `digits` significant digits in the locale's format,
// and where that would take an exponent ("4,18E+12") as a power of ten, "4,18 · 10¹²". With
// `superscripts` false the power is written "10^12". "–" for a number that is not finite.
QString NumberText(const QLocale& numbers, double value, int digits, bool superscripts);

// The number a reader typed: in the locale's format ("0,0018", "1,8e-3") or as NumberText
// writes it ("1,8 · 10⁻³", "1,8 · 10^-3", also with × or * for ·); nothing for other text.
std::optional<double> NumberFromText(const QLocale& numbers, const QString& text);

// What a reader typed into a field for a number, read leniently: besides NumberFromText's forms
// the other decimal mark too ("1.5" in German, "1,5" in English) where it cannot separate
// thousands. "1.500" in German could mean either and is refused as ambiguous.
struct TypedNumber {
    enum class Problem { None, NotANumber, Ambiguous };
    std::optional<double> value;
    Problem problem;
};
TypedNumber ReadTypedNumber(const QLocale& numbers, const QString& text);

// Whether the font, or the fonts it falls back to, draws the superscript digits and minus.
bool DrawsSuperscripts(const QFont& font);
