/*
 * Starts the program. Help and version are answered straight from argv and end the run; otherwise
 * the sandbox is prepared, the application object is made and RunProgram gets the remaining
 * arguments, its result being the exit code.
 */
#include "applets/ui/sandbox.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "shell/ui/program_start.h"
#include "widgets/guarded_application.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

const char* const Usage =
    "usage: quorvel [--data DIR] [/m] [/e] [/hsp] [/ndt] [/pc] [/test]\n"
    "       quorvel --help | --version\n\n"
    "Options:\n"
    "  --data DIR   open this data folder for this run, without changing the stored one\n"
    "  /m           start even when another instance runs\n"
    "  /e           shown in the window title\n"
    "  /hsp         allow asking intervals under 3 s and show times with milliseconds\n"
    "  /ndt         keep the temporary files of downloads and conversions\n"
    "  /pc          run conversions in parallel instead of one at a time\n"
    "  /test        testing mode (among others, up to 9999999 samples shown instead of "
    "100000)\n"
    "  --help       show this help\n"
    "  --version    show the program version\n\n"
    "Switches are also accepted as -m, -e, ..., in any case.\n";

// --help and --version are answered before any window or data is opened (the manual page is
// made from them).
std::optional<int> AnswerInformationSwitch(int argc, char* argv[]) {
    // Begins at 1 because argv[0] is the program itself. The first of the two switches found wins,
    // and both must match exactly, case included.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorvel %s\n", qPrintable(ProgramVersionText(0)));
            return 0;
        }
    }
    // No value means that the start goes on; it differs from the code 0, which ends the run
    // successfully.
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> code = AnswerInformationSwitch(argc, argv))
        return *code;
    // Called before the application object is made, so its preparations are in place when Qt
    // starts up.
    PrepareWebEngineSandbox();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Taken from Qt rather than argv, since QApplication removes the options it handles itself.
    // The first entry, the program's name, is dropped.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    return RunProgram(app, arguments, TSingleInstance::DefaultPath());
}
