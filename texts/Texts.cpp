// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include "Domain.h"
#include "NoticeTexts.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace {

// Looks the text up in the context "Texts", the same one the QT_TRANSLATE_NOOP marks in the tables
// name; under another context the lookup would miss and hand back the German source. The tables
// hold only the source words, so the translation happens anew at each call.
std::string Tr(const char* text)
{
    return QCoreApplication::translate("Texts", text).toStdString();
}

// Indexed by HaloProfile.
constexpr std::array<const char*, HaloProfileCount> ProfileNames{
    QT_TRANSLATE_NOOP("Texts", "isotherme Gaskugel"),
    QT_TRANSLATE_NOOP("Texts", "Navarro-Frenk-White"),
};

// Indexed by RotmodError; %1 and %2 are the numbers RotmodFailureText puts in.
constexpr std::array<const char*, 11> RotmodErrorTexts{
    QT_TRANSLATE_NOOP("Texts", "kann nicht gelesen werden"),
    QT_TRANSLATE_NOOP("Texts", "ist größer als %1 KiB, keine Massenmodell-Datei"),
    QT_TRANSLATE_NOOP("Texts", "enthält keine Zeile \"# Distance = … Mpc\""),
    QT_TRANSLATE_NOOP("Texts", "die Entfernung ist keine positive Zahl in Mpc"),
    QT_TRANSLATE_NOOP("Texts", "%1 Werte statt %2"),
    QT_TRANSLATE_NOOP("Texts", "keine Zahl"),
    QT_TRANSLATE_NOOP("Texts", "keine endliche Zahl"),
    QT_TRANSLATE_NOOP("Texts", "der Fehler muss größer als 0 sein"),
    QT_TRANSLATE_NOOP("Texts", "der Radius muss größer als 0 sein"),
    QT_TRANSLATE_NOOP("Texts", "der Radius ist nicht größer als in der Zeile davor"),
    QT_TRANSLATE_NOOP("Texts", "enthält keine Messpunkte"),
};
// Compares only the number of entries with the last error code. Two texts in swapped order would
// still compile, so the table has to be kept in the order of the enum by hand.
static_assert(RotmodErrorTexts.size() == static_cast<std::size_t>(RotmodError::NoDataRows) + 1);

}  // namespace

std::string NoticeText(Notice notice)
{
    return Tr(NoticeTexts[static_cast<std::size_t>(notice)]);
}

const Translate& QtTranslate()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference. The lambda stores no text and asks QCoreApplication each time, so a translator
    // installed later takes effect as well.
    static const Translate translate{[](const char* context, const char* source, const char* disambiguation, int n) {
        return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
    }};
    return translate;
}

std::string FitText(const std::optional<FitQuality>& fit, std::string_view separator,
                    int freeParameters)
{
    return FitLineText(fit, separator, freeParameters, QtTranslate());
}

std::string DarkMatterLabel(const GalaxyProfile& galaxy)
{
    return QCoreApplication::translate("Texts", "Dunkle Materie (bis %1 kpc)")
        .arg(galaxy.radiusKpc)
        .toStdString();
}

std::string HaloProfileName(HaloProfile profile)
{
    return Tr(ProfileNames[Index(profile)]);
}

// Puts the place together first, then the reason, and joins them with a colon. Line and column are
// each left out when they are 0, so a failure of the whole file names just the file.
std::string RotmodFailureText(const std::filesystem::path& file, const RotmodFailure& f)
{
    std::string where = "\"" + file.string() + "\"";
    if (f.line > 0)
        where += QCoreApplication::translate("Texts", ", Zeile %1").arg(f.line).toStdString();
    if (f.column > 0) {
        // Columns count from 1 in the failure but from 0 in the table: column 1 reads
        // RotmodColumns[0]. The number must not exceed the table's length, as nothing checks it
        // here.
        const std::string_view column = RotmodColumns[static_cast<std::size_t>(f.column - 1)];
        where += QCoreApplication::translate("Texts", ", Spalte %1 (%2)")
                     .arg(f.column)
                     .arg(QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size())))
                     .toStdString();
    }
    QString what = QCoreApplication::translate("Texts", RotmodErrorTexts[static_cast<std::size_t>(f.error)]);
    // Only these two texts have places for numbers. The others must not get an arg() call, since
    // QString warns when there is no marker left to replace.
    if (f.error == RotmodError::TooLarge)
        what = what.arg(MaxRotmodBytes / 1024);
    else if (f.error == RotmodError::WrongColumnCount)
        what = what.arg(f.found).arg(RotmodColumnCount);
    return where + ": " + what.toStdString();
}
