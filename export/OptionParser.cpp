// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionParser.h"

#include "Fill.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

std::string TakesNoValueText(std::string_view option)
{
    return Fill(QCoreApplication::translate("Export", "%1 nimmt keinen Wert"), {option});
}

std::string NeedsValueText(std::string_view option)
{
    return Fill(QCoreApplication::translate("Export", "%1 braucht einen Wert"), {option});
}

std::string OptionAsValueText(std::string_view option, std::string_view value)
{
    return Fill(QCoreApplication::translate("Export", "%1 braucht einen Wert, nicht die Option \"%2\"; ein Wert, der "
                                                      "mit -- beginnt, wird als %1=%2 geschrieben"),
                {option, value});
}

std::string NeedsFileNameText(std::string_view option)
{
    return Fill(QCoreApplication::translate("Export", "%1 braucht einen Dateinamen"), {option});
}

}  // namespace

Option Flag(std::string_view name, bool& target)
{
    // The empty take must never be called; ReadOptions tests flag first and moves on.
    return {.name = name, .flag = &target, .take = {}};
}

Option Text(std::string_view name, std::string& target)
{
    return {.name = name, .take = [&target](std::string_view value) {
                target = value;
                return std::string();
            }};
}

// Keeps a view of name and a reference to target, so both must outlive the Option. An empty value
// can arrive as "--json=" or as an empty argument.
Option FileName(std::string_view name, std::string& target)
{
    return {.name = name, .take = [name, &target](std::string_view value) {
                if (value.empty())
                    return NeedsFileNameText(name);
                target = value;
                return std::string();
            }};
}

std::string ReadOptions(int argc, char** argv, std::span<const Option> options,
                        std::string (*unknown)(std::string_view option))
{
    // Starts at 1 to skip the program's name. The first refusal ends the reading, so options
    // before it have already changed their targets.
    for (int k = 1; k < argc; ++k) {
        std::string_view name = argv[k];
        std::optional<std::string_view> attached;  // --name=value
        // Splits at the first equals sign only: "--json=a=b" has the value "a=b". With a single
        // dash nothing is split, so "-h=1" ends as an unknown option.
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            attached = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end())
            return unknown(name);
        if (option->flag) {
            if (attached)
                return TakesNoValueText(name);
            *option->flag = true;
            continue;
        }
        if (!attached && k + 1 >= argc)
            return NeedsValueText(name);
        // Advancing k consumes the next argument, so the loop does not read it again as an option;
        // the check above guarantees that it exists.
        const std::string_view value = attached ? *attached : std::string_view(argv[++k]);
        // Most likely a forgotten value: "--csv --components" is no request for a file of that name.
        if (!attached && value.starts_with("--"))
            return OptionAsValueText(name, value);
        // Values with a single dash get this far, so "-" can name standard output and "-5" can be
        // judged as a number.
        if (std::string refused = option->take(value); !refused.empty())
            return refused;
    }
    return {};
}
