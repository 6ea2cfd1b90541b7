// SPDX-License-Identifier: GPL-3.0-or-later
// rotationskurven-export: one model setting as text, JSON, CSV or a chart picture, for
// worksheets and scripts.
#include "ExportFiles.h"
#include "ExportOptions.h"
#include "Language.h"
#include "OutputSet.h"
#include "SparcExport.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

int Fail(const std::string& message)
{
    std::cerr << "rotationskurven-export: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // A standard stream closed by the caller stays unwritable, rather than becoming the
    // first file this program opens.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            ::open("/dev/null", O_RDONLY);
    }
    std::signal(SIGPIPE, SIG_IGN);  // a reader gone early is a write error like any other
    std::setlocale(LC_ALL, "");
    const ExportApplication application(WantsPicture(argc, argv));
    if (const std::string error = UseLanguageOf(argc, argv); !error.empty())
        return Fail(error + "\n" + UsageHint());
    if (WantsSparc(argc, argv))
        return RunSparcExport(argc, argv);
    const ParseResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty())
        return Fail(parsed.error + "\n" + UsageHint());
    std::string error;
    if (parsed.options.help) {
        OutputSet usage;
        const std::string more = parsed.options.helpAll ? MoreUsageText() : std::string();
        if (!usage.Add("-", UsageText() + SparcUsageText() + more, error) || !usage.Write(error))
            return Fail(error);
        return 0;
    }
    std::setlocale(LC_NUMERIC, "C");  // our own formatting must not follow the locale
    const std::optional<ExportData> data = ComputeExport(parsed.options, error);
    if (!data || !WriteOutputs(parsed.options, *data, error))
        return Fail(error);
    return 0;
}
