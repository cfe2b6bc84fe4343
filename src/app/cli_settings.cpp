#include "app/cli_settings.h"

int RunSettingsCommand(TCliContext& context, const QStringList& arguments) {
    TAppSettings& settings = context.Settings();
    if (arguments.isEmpty()) {
        context.out << "DataFolder\t" << settings.DataFolder << '\n';
        context.out << "RefsFolder\t" << settings.RefsFolder << '\n';
        for (const QString& name : TAppSettings::SettingNames())
            context.out << name << '\t' << settings.SettingText(name) << '\n';
        return 0;
    }
    if (arguments.size() != 3 || arguments[0] != QLatin1String("set")) {
        context.err << "usage: quorvel-cli [--data DIR] settings [set NAME VALUE]\n";
        return 2;
    }
    settings.ChangeSetting(arguments[1], arguments[2]);
    settings.WriteSettings();
    context.out << arguments[1] << '\t' << settings.SettingText(arguments[1]) << '\n';
    return 0;
}
