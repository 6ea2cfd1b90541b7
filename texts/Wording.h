// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's texts that are laid out around numbers, without Qt: the desktop words them
// through QCoreApplication::translate, the web page through the same translations in its own
// table, each passing its translator in, so that both lay out the same bytes.

#include "Curves.h"
#include "Fit.h"
#include "ObservedData.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words for a source text of a translation context, as QCoreApplication::translate gives
// them (and lupdate finds its calls): %n made the count n where n >= 0 (Qt's plural forms), %1 …
// left for FillIn.
struct Translate {
    std::function<std::string(const char* context, const char* source, const char* disambiguation, int n)> words;
    std::string translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) const
    {
        return words(context, source, disambiguation, n);
    }
};

// A pattern with its places %1 … %9 filled by `values` in one pass, as Fill (translations/) does
// for the desktop: a value's own "%2" stays as it is, and a place without a value as written.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// With no parameter fitted "χ²/N = 1,84 (28 Messpunkte)"; after a fit of k parameters
// "χ²/(N−4) = 2,15 (28 Messpunkte)"; "χ²/N = –" without a fit.
std::string FitLineText(const std::optional<FitQuality>& fit, std::string_view separator, int freeParameters,
                        const Translate& words);

// "am Rand des Reglers: ρ0", or nothing when the fit stopped inside every range of the four
// sliders.
std::string BoundText(const std::array<bool, 4>& atBound, const Translate& words);

// What the chart shows at plot column i, as rich text: the radius 0.05·i kpc, the value of
// every curve with a sample there (km/s, or billions of solar masses in mass mode) in the
// curve's colour, and the observed point, if one is given, with its ± error.
std::string ReadOutHtml(int column, const std::vector<CurveSamples>& curves, CurveMode mode,
                        const ObservedPoint* point, std::string_view separator, const Translate& words);
