#pragma once

#include "common/errors.h"
#include "common/time_model.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// The console's texts, in the language of the settings once the session has read them.
class TCli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// A mistake in a command line; quorvel-cli prints it on one line and exits with 2.
class ECliUsage : public EError {
public:
    using EError::EError;
};

// A subcommand's arguments: options are taken out by name, then what is left must be the
// expected positional arguments. Every mistake throws ECliUsage naming the input.
class TCliArguments {
public:
    TCliArguments(QStringList arguments, QString usage);

    bool TakeFlag(const QString& name);
    std::optional<QString> TakeValue(const QString& name);
    // Every occurrence of a repeatable option.
    QStringList TakeValues(const QString& name);
    std::optional<int> TakeInt(const QString& name, int low, int high);
    // "yyyy-mm-dd hh:nn:ss[.zzz]".
    std::optional<TDateTime> TakeTime(const QString& name);
    // The first argument left, taken out: a subcommand's action once its options are taken.
    QString TakeFirst();
    // What is left: exactly count positional arguments and no unknown option.
    QStringList Positionals(int count);

    // "what TEXT is not a whole number" or "what N is outside low..high".
    static int ParseInt(const QString& what, const QString& text, int low, int high);
    // "HOST[:PORT]" with port 80 when none is given.
    static std::pair<QString, int> ParseAddress(const QString& text);

private:
    int IndexOfOption(const QString& name) const;

    QStringList FArguments;
    QString FUsage;
};
