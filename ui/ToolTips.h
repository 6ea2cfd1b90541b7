// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <span>

class QString;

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
// The same for the "SPARC-Galaxien" window; besides its controls it names the tabs
// ("CurveTab", …), the list's columns ("…Column") and the rows of the result table ("…Row"; a
// fitted parameter's row shares its slider's tip), which are no widgets of their own.
std::span<const ToolTip> SparcToolTips();

// Sets the tool tip of every control of `window` the table names, in the installed language.
void ShowToolTips(QWidget& window, std::span<const ToolTip> tips);
// The tip the table gives `control`, as ShowToolTips sets it; empty where it names none.
QString ToolTipOf(std::span<const ToolTip> tips, const char* control);
