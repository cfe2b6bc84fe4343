#include "app/cli_convert.h"

#include "binding/db_converter.h"

int RunConvertCommand(TCliContext& context, const QStringList& arguments) {
    QStringList positional = arguments;
    const bool overwrite = positional.removeAll(QStringLiteral("--overwrite")) > 0;
    if (positional.size() != 3) {
        context.err << "usage: quorvel-cli convert SOURCE_DIR DEST_DIR DBNAME [--overwrite]\n";
        return 2;
    }
    TDBConverter converter(!TAppSettings::HasSwitch(context.arguments, QStringLiteral("pc")));
    if (!converter.IsLoaded()) {
        context.err << "quorvel-cli: " << converter.GetErrorText() << '\n';
        return 1;
    }
    const int result = converter.Convert(positional[0], positional[1], overwrite, positional[2]);
    context.out << "result " << result << '\n';
    if (result == 0)
        return 0;
    context.err << "error " << converter.GetErrorCode() << ": " << converter.GetErrorText() << '\n';
    return 1;
}

int RunLastSampleIdCommand(TCliContext& context, const QStringList& arguments) {
    if (arguments.size() != 1) {
        context.err << "usage: quorvel-cli last-sample-id FILE\n";
        return 2;
    }
    TDBConverter converter;
    const int id = converter.ExportLastSampleID(arguments[0]);
    context.out << id << '\n';
    return id < 0 ? 1 : 0;
}
