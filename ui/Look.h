// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// Fusion with light slate-blue-grey tones for the whole application. Without the Fusion
// style the toolkit's default look stays; start-up goes on either way.
void ApplyLook(QApplication& app);
