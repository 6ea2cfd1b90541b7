// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeamerView.h"

#include <QLabel>
#include <QWidget>

namespace {

// The panels are silver, rgb(192, 192, 192); each colour here has at least 4.5 : 1 on it.
// Each is the widget's own style sheet, which goes before the form's and leaves the rest of it.
struct BeamerColour {
    const char* widget;
    const char* style;
};

constexpr BeamerColour Colours[] = {
    {"GasCheckBox", "color: rgb(0, 64, 70); font-weight: bold;"},
    {"MondFitLabel", "color: rgb(0, 72, 0);"},
    {"FitBoundLabel", "color: rgb(112, 0, 0);"},
    {"MondBoundLabel", "color: rgb(112, 0, 0);"},
};

// The mass budget's captions, white on silver in the design.
constexpr char BudgetPanel[] = "Panel4";
constexpr char BudgetText[] = "color: rgb(0, 0, 0);";

}  // namespace

void ShowBeamerColours(QWidget& form, bool on)
{
    for (const BeamerColour& colour : Colours) {
        if (auto* widget = form.findChild<QWidget*>(QLatin1String(colour.widget)))
            widget->setStyleSheet(on ? QLatin1String(colour.style) : QLatin1String());
    }
    if (auto* panel = form.findChild<QWidget*>(QLatin1String(BudgetPanel))) {
        for (QLabel* label : panel->findChildren<QLabel*>())
            label->setStyleSheet(on ? QLatin1String(BudgetText) : QLatin1String());
    }
}

std::vector<Curve> BeamerCurves(std::vector<Curve> curves)
{
    for (Curve& curve : curves)
        ++curve.pen.width;
    return curves;
}
