// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadOut.h"

#include "Constants.h"
#include "NumberFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Digits = 7;        // significant digits at most; the decimals decide
constexpr int RadiusDecimals = 2;
constexpr int ValueDecimals = 1;
constexpr long double MetresPerSecondPerKmS = 1000;

QString Number(long double value, int decimals, std::string_view separator)
{
    return QString::fromStdString(FormatFixed(value, Digits, decimals, separator));
}

QString CurveName(std::string_view name)
{
    if (name == "disk")
        return QCoreApplication::translate("ReadOut", "Scheibe");
    if (name == "halo")
        return QCoreApplication::translate("ReadOut", "Halo");
    if (name == "mond")
        return QCoreApplication::translate("ReadOut", "MOND");
    if (name == "gas")
        return QCoreApplication::translate("ReadOut", "Gas");
    return QCoreApplication::translate("ReadOut", "Gesamt");
}

}  // namespace

const ObservedPoint* ObservedPointNear(std::span<const ObservedPoint> points, QPoint plotPixel)
{
    return ObservedPointAt(points, ChartGeometry::PictureColumn(plotPixel.x()), ChartGeometry::PictureRow(plotPixel.y()),
                           MarkerReachPixels);
}

QString ReadOutHtml(int column, const std::vector<CurveSamples>& curves, CurveMode mode,
                    const ObservedPoint* point, std::string_view separator)
{
    const long double radius = ChartGeometry::ColumnKpc(column);
    QString html = QStringLiteral("<b>r = %1 kpc</b>").arg(Number(radius, RadiusDecimals, separator));

    QString rows;
    for (const CurveSamples& curve : curves) {
        const int k = column - curve.first;
        if (k < 0 || k >= static_cast<int>(curve.values.size()))
            continue;
        const long double value = curve.values[static_cast<std::size_t>(k)];
        const QString shown =
            mode == CurveMode::Velocity
                ? Number(value / MetresPerSecondPerKmS, ValueDecimals, separator) + QStringLiteral(" km/s")
                : QCoreApplication::translate("ReadOut", "%1 Mrd. Sonnenmassen")
                      .arg(Number(value / constants::BillionSolarMasses, ValueDecimals, separator));
        rows += QStringLiteral("<tr><td><span style=\"color:#%1;\">\u25A0</span> %2&nbsp;&nbsp;</td>"
                               "<td align=\"right\">%3</td></tr>")
                    .arg(curve.pen.rgb, 6, 16, QLatin1Char('0'))
                    .arg(CurveName(curve.name), shown);
    }
    if (!rows.isEmpty())
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">%1</table>").arg(rows);

    if (point) {
        QString value = Number(point->velocity, ValueDecimals, separator);
        if (point->error)
            value += QStringLiteral(" \u00B1 ") + Number(*point->error, ValueDecimals, separator);
        html += QCoreApplication::translate("ReadOut", "<div>Messpunkt bei %1 kpc: <b>%2 km/s</b></div>")
                    .arg(Number(point->radius, RadiusDecimals, separator), value);
    }
    return html;
}
