// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export tool's command line: both of its option sets are a table of these, read by one
// loop, so that every option is spelled, split and refused the same way on either side.

#include <functional>
#include <span>
#include <string>
#include <string_view>

struct Option {
    std::string_view name;
    bool* flag = nullptr;  // a flag sets it and takes no value
    // Otherwise the option takes a value, as "--name VALUE" or "--name=VALUE"; this reads it
    // and gives the message that refuses it, or nothing when it is taken.
    std::function<std::string(std::string_view value)> take;
};

Option Flag(std::string_view name, bool& target);
// Any text, even an empty one.
Option Text(std::string_view name, std::string& target);
// A file to write, "-" for standard output; never an empty name.
Option FileName(std::string_view name, std::string& target);

// Reads argv[1] .. argv[argc - 1] against the table: the message of the first argument it
// refuses, `unknown`'s for an option it does not hold, or nothing when every one was taken.
std::string ReadOptions(int argc, char** argv, std::span<const Option> options,
                        std::string (*unknown)(std::string_view option));
