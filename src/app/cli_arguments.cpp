/*
 * Takes a subcommand's argument list apart by removal: an option that is found is cut out together
 * with its value, so the list shrinks towards the bare positionals. The methods share that one
 * list, so the order of calls matters: options first, then TakeFirst for an action word, and
 * Positionals last, because it refuses any option still there.
 */
#include "app/cli_arguments.h"

TCliArguments::TCliArguments(QStringList arguments, QString usage)
    : FArguments(std::move(arguments)), FUsage(std::move(usage)) {}

int TCliArguments::IndexOfOption(const QString& name) const {
    return FArguments.indexOf(name);
}

bool TCliArguments::TakeFlag(const QString& name) {
    // Removes every copy, so a flag given twice counts as given and leaves nothing behind for
    // Positionals to refuse.
    return FArguments.removeAll(name) > 0;
}

std::optional<QString> TCliArguments::TakeValue(const QString& name) {
    const int at = IndexOfOption(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= FArguments.size())
        throw ECliUsage(TCli::tr("%1 needs a value").arg(name));
    // The value goes first, while the name still stands at index at. Whatever follows the name is
    // taken, even a text that starts with two dashes.
    const QString value = FArguments.takeAt(at + 1);
    FArguments.removeAt(at);
    if (IndexOfOption(name) >= 0)
        throw ECliUsage(TCli::tr("%1 is given more than once").arg(name));
    return value;
}

QStringList TCliArguments::TakeValues(const QString& name) {
    QStringList values;
    for (int at = IndexOfOption(name); at >= 0; at = IndexOfOption(name)) {
        if (at + 1 >= FArguments.size())
            throw ECliUsage(TCli::tr("%1 needs a value").arg(name));
        values << FArguments.takeAt(at + 1);
        FArguments.removeAt(at);
    }
    return values;
}

std::optional<int> TCliArguments::TakeInt(const QString& name, int low, int high) {
    const std::optional<QString> text = TakeValue(name);
    if (!text)
        return std::nullopt;
    return ParseInt(name, *text, low, high);
}

std::optional<TDateTime> TCliArguments::TakeTime(const QString& name) {
    const std::optional<QString> text = TakeValue(name);
    if (!text)
        return std::nullopt;
    const TDateTime time = ParseTimeText(*text);
    // A result of 0 counts as unreadable, so a caller never gets 0 from an option that was given.
    if (time == 0)
        throw ECliUsage(
            TCli::tr("%1 \"%2\" is no time; write yyyy-mm-dd hh:nn:ss[.zzz]").arg(name, *text));
    return time;
}

QString TCliArguments::TakeFirst() {
    return FArguments.isEmpty() ? QString() : FArguments.takeFirst();
}

QStringList TCliArguments::Positionals(int count) {
    // Checked before the count, so that a mistyped option is named and not just counted. A single
    // dash, as in -5, passes as a positional.
    for (const QString& a : FArguments)
        if (a.startsWith(QLatin1String("--")))
            throw ECliUsage(TCli::tr("unknown option %1 (usage: %2)").arg(a, FUsage));
    if (FArguments.size() != count)
        throw ECliUsage(TCli::tr("%1 arguments given, %2 expected (usage: %3)")
                            .arg(FArguments.size())
                            .arg(count)
                            .arg(FUsage));
    return FArguments;
}

int TCliArguments::ParseInt(const QString& what, const QString& text, int low, int high) {
    bool ok = false;
    // Digits too large for an int also clear ok and are reported as no whole number.
    const int number = text.toInt(&ok);
    if (!ok)
        throw ECliUsage(TCli::tr("%1 \"%2\" is not a whole number").arg(what, text));
    if (number < low || number > high)
        throw ECliUsage(
            TCli::tr("%1 %2 is outside %3..%4").arg(what).arg(number).arg(low).arg(high));
    return number;
}

std::pair<QString, int> TCliArguments::ParseAddress(const QString& text) {
    // The last colon splits: HOST:8080 gives port 8080, HOST gives 80, and HOST: fails in ParseInt
    // on the empty port text.
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    const QString host = colon >= 0 ? text.left(colon) : text;
    if (host.trimmed().isEmpty())
        throw ECliUsage(TCli::tr("the address \"%1\" names no host").arg(text));
    const int port = colon >= 0 ? ParseInt(TCli::tr("port"), text.mid(colon + 1), 1, 65535) : 80;
    return {host, port};
}
