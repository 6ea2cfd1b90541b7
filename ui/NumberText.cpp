// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// ⁰ … ⁹ and ⁻; Liberation Sans lacks most of them, DejaVu Sans has them all.
const char32_t SuperscriptDigits[] = U"⁰¹²³⁴⁵⁶⁷⁸⁹";
constexpr char32_t SuperscriptMinus = U'⁻';

// Writes the power alone, without a mantissa: -3 gives "10⁻³" or "10^-3".
QString Power(int exponent, bool superscripts)
{
    if (!superscripts)
        return QStringLiteral("10^%1").arg(exponent);
    QString text = QStringLiteral("10");
    if (exponent < 0)
        text += QString::fromUcs4(&SuperscriptMinus, 1);
    // The sign is already written, so only digits remain, and each one's value is its index in
    // SuperscriptDigits. That array must stay in the order 0 to 9.
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += QString::fromUcs4(&SuperscriptDigits[digit.digitValue()], 1);
    return text;
}

}  // namespace

QString NumberText(const QLocale& numbers, double value, int digits, bool superscripts)
{
    if (!std::isfinite(value))
        return QStringLiteral("–");
    const QString plain = numbers.toString(value, 'g', digits);
    // The 'g' format itself decides whether an exponent is needed; its mark is compared without
    // case because locales may write it as "E". Zero never needs one and returns here, which keeps
    // it away from the logarithm below.
    if (!plain.contains(numbers.exponential(), Qt::CaseInsensitive))
        return plain;
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // 9,996 · 10¹² rounds to 10,0: one power up.
    const double scale = std::pow(10.0, digits - 1);
    // With three digits, 9.996 · 100 rounds to 1000, which reaches 10 · 100, so 12 becomes 13 and
    // the mantissa 0.9996 prints as 1. Otherwise the text would read "10 · 10¹²".
    if (std::round(std::abs(value) / std::pow(10.0, exponent) * scale) >= 10 * scale)
        ++exponent;
    return QStringLiteral("%1 · %2").arg(numbers.toString(value / std::pow(10.0, exponent), 'g', digits),
                                         Power(exponent, superscripts));
}

std::optional<double> NumberFromText(const QLocale& numbers, const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (const double plain = numbers.toDouble(trimmed, &ok); ok)
        return plain;
    // The exponent lands in group 2 after a caret or in group 3 as superscripts; the other group
    // stays empty, so the code below can simply append one to the other.
    static const QRegularExpression power(QStringLiteral("^(.+?)\\s*[·×*]\\s*10(?:\\^([+-]?[0-9]+)|([⁺⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+))$"));
    const QRegularExpressionMatch match = power.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    const double mantissa = numbers.toDouble(match.captured(1), &ok);
    if (!ok)
        return std::nullopt;
    QString exponent = match.captured(2);
    // Turns superscripts into plain digits for toInt. A "⁺" matches neither branch and is dropped,
    // which leaves the value unchanged. The search stops before the array's terminating zero.
    for (const char32_t c : match.captured(3).toUcs4()) {
        if (c == SuperscriptMinus)
            exponent += QLatin1Char('-');
        else if (const char32_t* digit = std::find(std::begin(SuperscriptDigits), std::end(SuperscriptDigits) - 1, c);
                 digit != std::end(SuperscriptDigits) - 1)
            exponent += QString::number(digit - SuperscriptDigits);
    }
    const int power10 = exponent.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return mantissa * std::pow(10.0, power10);
}

TypedNumber ReadTypedNumber(const QLocale& numbers, const QString& text)
{
    using Problem = TypedNumber::Problem;
    const QString trimmed = text.trimmed();
    const QString group = numbers.groupSeparator();
    // A group separator beside the locale's decimal mark, or more than one, separates
    // thousands; so does none at all.
    if (group.isEmpty() || trimmed.count(group) != 1 || trimmed.contains(numbers.decimalPoint())) {
        const std::optional<double> value = NumberFromText(numbers, trimmed);
        return {value, value ? Problem::None : Problem::NotANumber};
    }
    // One with three digits after it and nothing more can be either.
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    const qsizetype at = trimmed.indexOf(group);
    // In German "1.500" stops here, while "1.5", "1.50" and "1.500 · 10^3" go on, since what
    // follows their point is not exactly three digits.
    if (threeDigits.match(trimmed.mid(at + group.size())).hasMatch())
        return {std::nullopt, Problem::Ambiguous};
    QString decimal = trimmed;
    // The separator becomes the locale's decimal mark, so "1.5" is read as "1,5" in German. No
    // second mark can arise, because text already containing one was handled above.
    decimal.replace(at, group.size(), numbers.decimalPoint());
    const std::optional<double> value = NumberFromText(numbers, decimal);
    return {value, value ? Problem::None : Problem::NotANumber};
}

bool DrawsSuperscripts(const QFont& font)
{
    const QFontMetrics metrics(font);
    for (const char32_t c : SuperscriptDigits) {
        // The loop also visits the array's terminating zero, which is no character to look for.
        // One missing digit is enough for false.
        if (c && !metrics.inFontUcs4(c))
            return false;
    }
    return metrics.inFontUcs4(SuperscriptMinus);
}
