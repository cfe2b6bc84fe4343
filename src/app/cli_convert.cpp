/*
 * Both commands build a converter, stop with its own error text if it did not load, and then judge
 * one integer it returns. The conversion prints that number and makes zero the successful exit
 * code, while the sample query takes a negative number as failure and prints the rest.
 */
#include "app/cli_commands.h"

#include "binding/db_converter.h"

#include <QDir>
#include <QFileInfo>

int RunConvertCommand(TCliContext& context, TCliArguments& arguments) {
    const bool overwrite = arguments.TakeFlag(QStringLiteral("--overwrite"));
    const QStringList paths = arguments.Positionals(3);
    TDBConverter converter(!TAppSettings::HasSwitch(context.arguments, QStringLiteral("pc")));
    if (!converter.IsLoaded())
        throw EError(converter.GetErrorText());
    const int result = converter.Convert(paths[0], paths[1], overwrite, paths[2]);
    context.out << "result " << result << '\n';
    if (result == 0)
        return 0;
    context.err << TCli::tr("error %1: %2")
                       .arg(QString::number(converter.GetErrorCode()), converter.GetErrorText())
                << '\n';
    return 1;
}

int RunLastSampleIdCommand(TCliContext& context, TCliArguments& arguments) {
    const QString file = arguments.Positionals(1)[0];
    TDBConverter converter;
    if (!converter.IsLoaded())
        throw EError(converter.GetErrorText());
    const int id = converter.ExportLastSampleID(file);
    if (id < 0) {
        const QFileInfo database(file);
        // Rebuilds the export's path for the message. Only the last suffix is dropped, so a file
        // "/data/unit.7.db" leads to "/data/unit.7.db_samples".
        const QString samples =
            database.dir().filePath(database.completeBaseName() + QStringLiteral(".db_samples"));
        throw EError(
            TCli::tr("%1: the samples export %2 is missing or names no sample").arg(file, samples));
    }
    context.out << id << '\n';
    return 0;
}
