// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fill.h"

#include "Wording.h"

// Hands FillIn the pattern as UTF-8; the values pass through unconverted.
std::string Fill(const QString& pattern, std::initializer_list<std::string_view> values)
{
    return FillIn(pattern.toStdString(), values);
}
