#include "app/cli_commands.h"

#include "app/cli_tree.h"
#include "common/system_info.h"

namespace {

void PrintHelp(QTextStream& out) {
    out << "usage: quorvel-cli [--data DIR] COMMAND [ARGS...]\n"
           "       quorvel-cli --help | --version\n\n"
           "Global options:\n"
           "  --data DIR   data folder to use (default: the one the settings give)\n"
           "  --help       show this text\n"
           "  --version    show the program version\n";
    if (CliCommands().isEmpty())
        return;
    out << "\nCommands:\n";
    for (const TCliCommand& c : CliCommands())
        out << "  " << (c.name + QLatin1Char(' ') + c.usage).leftJustified(40) << ' ' << c.summary
            << '\n';
}

} // namespace

QString TCliContext::DataFolder() const {
    return dataFolder.isEmpty() ? BesideProgramOrDataLocation(QStringLiteral("bases")) : dataFolder;
}

const QList<TCliCommand>& CliCommands() {
    static const QList<TCliCommand> commands{
        {QStringLiteral("tree"), QString(),
         QStringLiteral("print the devices, groups, logs and channels of the data folder"),
         RunTreeCommand},
    };
    return commands;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    TCliContext context{QString(), out, err};
    int i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            PrintHelp(out);
            return 0;
        }
        if (a == QLatin1String("--version")) {
            out << "quorvel-cli " << ProgramVersionText(0) << '\n';
            return 0;
        }
        if (a == QLatin1String("--data")) {
            if (i + 1 >= arguments.size()) {
                err << "quorvel-cli: --data needs a folder\n";
                return 2;
            }
            context.dataFolder = arguments.at(++i);
            continue;
        }
        if (a.startsWith(QLatin1String("--"))) {
            err << "quorvel-cli: unknown option " << a << '\n';
            return 2;
        }
        break;
    }
    if (i >= arguments.size()) {
        PrintHelp(err);
        return 2;
    }
    const QString name = arguments.at(i);
    for (const TCliCommand& c : CliCommands())
        if (c.name == name)
            return c.run(context, arguments.mid(i + 1));
    err << "quorvel-cli: unknown command " << name << " (see --help)\n";
    return 2;
}
