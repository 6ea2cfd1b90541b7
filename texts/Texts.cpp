// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texts.h"

#include "Domain.h"
#include "NumberFormat.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace {

std::string Tr(const char* text)
{
    return QCoreApplication::translate("Texts", text).toStdString();
}

// Indexed by Notice.
constexpr std::array<const char*, 3> NoticeTexts{
    QT_TRANSLATE_NOOP("Texts", "Die Skalenlänge der Scheibe muss größer als 0 sein."),
    QT_TRANSLATE_NOOP("Texts", "Die Skalenlänge des Halos darf nicht 0 sein."),
    QT_TRANSLATE_NOOP("Texts", "Das NFW-Profil braucht eine Skalenlänge des Halos größer als 0."),
};

// Indexed by HaloProfile.
constexpr std::array<const char*, HaloProfileCount> ProfileNames{
    QT_TRANSLATE_NOOP("Texts", "isotherme Gaskugel"),
    QT_TRANSLATE_NOOP("Texts", "Navarro-Frenk-White"),
};

}  // namespace

std::string NoticeText(Notice notice)
{
    return Tr(NoticeTexts[static_cast<std::size_t>(notice)]);
}

std::string FitText(const std::optional<FitQuality>& fit, std::string_view separator,
                    int freeParameters)
{
    const std::string name =
        freeParameters ? "χ²/(N−" + std::to_string(freeParameters) + ") = " : std::string("χ²/N = ");
    const std::optional<double> reduced = fit ? ReducedChi2(*fit, freeParameters) : std::nullopt;
    if (!reduced)
        return name + UndefinedText;
    return name + FormatFixed(*reduced, 6, 2, separator) + " (" +
           QCoreApplication::translate("Texts", "%n Messpunkte", nullptr, fit->points).toStdString() + ")";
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
