// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Catalogue.h"
#include "Fit.h"
#include "ClassroomHalo.h"
#include "Rotmod.h"
#include "Wording.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The words for what the model and the catalogue report as codes and numbers, shared by the
// window and the export tool. Each text goes through the translator (context "Texts") and is
// German where none is installed.

// The installed translator (QCoreApplication::translate), for the texts of Wording.h.
const Translate& QtTranslate();

// "Die Skalenlänge der Scheibe muss größer als 0 sein." and the like.
std::string NoticeText(Notice notice);

// With no parameter fitted "χ²/N = 1,84 (28 Messpunkte)"; after a fit of k parameters
// "χ²/(N−4) = 2,15 (28 Messpunkte)"; "χ²/N = –" without a fit.
std::string FitText(const std::optional<FitQuality>& fit, std::string_view separator,
                    int freeParameters = 0);

// The caption of the halo mass box: "Dunkle Materie (bis 30 kpc)".
std::string DarkMatterLabel(const GalaxyProfile& galaxy);

// "isotherme Gaskugel", "Navarro-Frenk-White".
std::string HaloProfileName(HaloProfile profile);

// What is wrong with a mass-model file, and where: "\"a.dat\", Zeile 6, Spalte 1 (Rad): keine
// Zahl". The file name stays as its bytes are.
std::string RotmodFailureText(const std::filesystem::path& file, const RotmodFailure& failure);
