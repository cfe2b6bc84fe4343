#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

// What every subcommand gets: the global options and the output streams.
struct TCliContext {
    QString dataFolder; // from --data; empty means the folder the settings give
    QTextStream& out;
    QTextStream& err;

    // The data folder to work on.
    QString DataFolder() const;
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
