// SPDX-License-Identifier: GPL-3.0-or-later
// rotationskurven-export: one model setting as text, JSON, CSV or a chart picture, for
// worksheets and scripts.
#include "ExportFiles.h"
#include "ExportOptions.h"

#include <clocale>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    const ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "rotationskurven-export: " << parsed.error << "\n"
                  << "Aufruf: rotationskurven-export --help\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText;
        return 0;
    }
    std::setlocale(LC_NUMERIC, "C");  // our own formatting must not follow the locale
    const ExportData data = ComputeExport(parsed.options);
    std::string error;
    if (!WriteOutputs(parsed.options, data, argc, argv, error)) {
        std::cerr << "rotationskurven-export: " << error << "\n";
        return 2;
    }
    return 0;
}
