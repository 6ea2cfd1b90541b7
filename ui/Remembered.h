// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Language.h"

#include <QSettings>

#include <optional>

class QCoreApplication;

// Where the program keeps what it remembers between runs: the window's language and view, the
// SPARC window's place and galaxy. The lesson itself starts afresh each time.
QSettings RememberedSettings();

// The language the user last switched to, if any.
std::optional<Language> RememberedLanguage();
// From now on remembers every change of language.
void RememberLanguageChanges(QCoreApplication& application);

// Whether the classroom window was last left in its "Beamer" view.
bool RememberedBeamerView();
void RememberBeamerView(bool on);
