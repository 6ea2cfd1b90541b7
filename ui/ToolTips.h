// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <span>

class QWidget;

// One explanation for the controls that show one quantity (a slider, its box, its label): what
// it is, its symbol and unit, in a sentence or two. German source text, translated in context
// "ToolTips".
struct ToolTip {
    std::initializer_list<const char*> controls;  // object names
    const char* text;
};

// The explanations of the main window's controls and results.
std::span<const ToolTip> ClassroomToolTips();

// Sets the tool tip of every control of `window` the table names, in the installed language.
void ShowToolTips(QWidget& window, std::span<const ToolTip> tips);
