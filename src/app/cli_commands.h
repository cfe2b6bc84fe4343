#pragma once

#include "app/cli_message_sink.h"
#include "store/app_settings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

// What every subcommand gets: the global options, the output streams and the settings.
class TCliContext {
public:
    TCliContext(const QStringList& arguments, QTextStream& out, QTextStream& err);

    QString dataFolder; // from --data; empty means the folder the settings give
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    TCliMessageSink sink;

    // Read on first use, with the data folder of --data when given; installs the chosen
    // language's catalogue when an application object exists.
    TAppSettings& Settings();
    QString DataFolder() { return Settings().DataFolder; }

private:
    std::unique_ptr<TAppSettings> FSettings;
};

struct TCliCommand {
    QString name;
    QString usage;   // arguments after the name
    QString summary; // one line for --help
    std::function<int(TCliContext&, const QStringList&)> run;
};

// Every subcommand of quorvel-cli, in the order --help lists them.
const QList<TCliCommand>& CliCommands();

// Parses the global options, then runs the named subcommand; returns the exit code.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);
