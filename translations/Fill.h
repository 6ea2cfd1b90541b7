// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

// A translated text with its places %1 … %9 filled by `values`, in one pass: a value's own "%2"
// stays as it is, and so do its bytes, so that a file name or a command-line value need not be
// UTF-8 to come back unchanged. A place without a value stays as written.
std::string Fill(const QString& pattern, std::initializer_list<std::string_view> values);
