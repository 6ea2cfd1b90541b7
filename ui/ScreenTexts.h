// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts of the INFO and Daten screens as rich text (the HTML subset QTextDocument reads).
// Each sets its own font (Liberation Sans, pixel sizes) and is laid out for a light page.
namespace screentext {
inline constexpr int InfoWidth = 1000;   // px, the INFO text fits this box
inline constexpr int InfoHeight = 670;   // px
inline constexpr int DatenWidth = 690;   // px, the Daten text fits this box
inline constexpr int DatenHeight = 661;  // px
}  // namespace screentext

// INFO: the physics and every formula of the model, in two columns, headed
// "Rotationskurven von Galaxien".
QString InfoHtml();

// The second page of INFO: MOND, what it predicts, where it struggles and what a fair
// comparison with the dark-matter model needs, headed "MOND: Modifizierte Newtonsche Dynamik".
// It fits the INFO box too.
QString MondHtml();

// The third page of INFO: the terms the windows use, each in a sentence, headed "Begriffe".
// It fits the INFO box too.
QString GlossaryHtml();

// Daten: where the observed velocities come from, the literature and the parameter table of the
// four galaxies, headed "Datenquelle".
QString DatenHtml();

// The credit line under the INFO text (Label18), plain text.
QString CreditLine();
