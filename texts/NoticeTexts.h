// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The German words of the notices, indexed by Notice: translated by Texts.cpp for the window
// and the export tool, and handed as they are to the web page, which translates them from the
// same translations. Without Qt, so that the web build takes them too.

#include "ModelState.h"

#include <array>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

inline constexpr std::array<const char*, 3> NoticeTexts{
    QT_TRANSLATE_NOOP("Texts", "Die Skalenlänge der Scheibe muss größer als 0 sein."),
    QT_TRANSLATE_NOOP("Texts", "Die Skalenlänge des Halos darf nicht 0 sein."),
    QT_TRANSLATE_NOOP("Texts", "Das NFW-Profil braucht eine Skalenlänge des Halos größer als 0."),
};
static_assert(NoticeTexts.size() == static_cast<std::size_t>(Notice::NfwScaleNotPositive) + 1);
