// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `setTexts` now and again whenever the window hears of a change of language.
void FollowLanguage(QWidget& window, std::function<void()> setTexts);
