/*
 * Lists the settings as tab-separated names and values, or changes one and prints the value read
 * back from the settings rather than the word typed. AlarmCommand has its own setter and getter
 * and returns before ChangeSetting and WriteSettings are reached.
 */
#include "app/cli_commands.h"

int RunSettingsCommand(TCliContext& context, TCliArguments& arguments) {
    TAppSettings& settings = context.Session().Settings();
    // Two words are asked for only after "set", so an empty list means that the settings are to be
    // listed.
    const QStringList words =
        arguments.Positionals(arguments.TakeFlag(QStringLiteral("set")) ? 2 : 0);
    if (words.isEmpty()) {
        context.out << "DataFolder\t" << settings.DataFolder << '\n';
        context.out << "RefsFolder\t" << settings.RefsFolder << '\n';
        for (const QString& name : TAppSettings::SettingNames())
            context.out << name << '\t' << settings.SettingText(name) << '\n';
        context.out << "AlarmCommand\t" << settings.AlarmCommand() << '\n';
        return 0;
    }
    // The user's own registry holds it, never the data folder.
    if (words[0] == QLatin1String("AlarmCommand")) {
        settings.SetAlarmCommand(words[1]);
        context.out << words[0] << '\t' << settings.AlarmCommand() << '\n';
        return 0;
    }
    settings.ChangeSetting(words[0], words[1]);
    settings.WriteSettings();
    context.out << words[0] << '\t' << settings.SettingText(words[0]) << '\n';
    return 0;
}
