/*
 * Builds the markup that the device trees show for devices, groups, logs and channels. Captions
 * are composed directly, while hints are lists of labelled rows that pass through HintRow and
 * Hint. Devices and logs can carry file damage, which adds a red mark to the caption and a red row
 * to the hint. Labels are translated on each call, so a new language shows once the texts are
 * asked for again.
 */
#include "shell/tree_texts.h"

#include "store/device.h"

#include <QCoreApplication>

namespace TreeTexts {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("TreeTexts", text);
}

QString Html(const QString& text) {
    return text.toHtmlEscaped();
}

// Empty for a time that was never set.
QString TimeOrEmpty(TDateTime t) {
    // Zero and negative times both count as unset.
    return t > 0 ? SecondsText(t) : QString();
}

QString HintRow(const char* label, const QString& value) {
    // Both values go into one arg call, which fills the places in a single pass, so a value
    // containing "%1" is not taken for a placeholder.
    return QStringLiteral("<u>%1</u>: %2").arg(Tr(label), Html(value));
}

QString Hint(const QStringList& rows) {
    // The rows are already markup and must not be escaped again; the opening tag lets Qt recognise
    // rich text.
    return QStringLiteral("<html>") + rows.join(QStringLiteral("<br>"));
}

// The mark after the caption of an item whose file cannot be read; empty for a sound one.
QString DamageMark(const TFileDamage& damage) {
    if (!damage.IsSet())
        return QString();
    // The leading space separates the mark, since callers append it straight to the caption.
    return QStringLiteral(" <font color=\"red\">%1</font>").arg(Html(TFileDamage::Mark()));
}

// The hint's rows with the damaged file and the reason at the end.
QStringList WithDamage(QStringList rows, const TFileDamage& damage) {
    if (damage.IsSet())
        rows << QStringLiteral("<font color=\"red\">%1</font>").arg(Html(damage.Text()));
    return rows;
}

} // namespace

QString DeviceCaption(const TDevice& device) {
    if (device.HasData())
        return QStringLiteral("<html><b>%1</b>").arg(Html(device.Name())) +
               DamageMark(device.Damage);
    // Grey marks a device without data, which can still carry a damage mark.
    return QStringLiteral("<html><b><font color=\"gray\">%1</font></b>").arg(Html(device.Name())) +
           DamageMark(device.Damage);
}

QString DeviceHint(const TDevice& device) {
    QStringList rows{HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Name"), device.Name()),
                     HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Serial"), device.SerialNo())};
    // The address row appears only while NetSrvAct holds; host "unit7" and port 8080 give
    // "unit7:8080".
    if (device.NetSrvAct())
        rows << HintRow(
            QT_TRANSLATE_NOOP("TreeTexts", "Net addr"),
            QStringLiteral("%1:%2").arg(device.GetHost(), QString::number(device.NetPort())));
    rows << HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Add time"), TimeOrEmpty(device.AddTime()));
    if (!device.HasData())
        rows << QStringLiteral("<font color=\"gray\"><i>%1</i></font>")
                    .arg(Tr(QT_TRANSLATE_NOOP("TreeTexts", "No measurements")));
    return Hint(WithDamage(rows, device.Damage));
}

QString GroupCaption(const TGroup& group) {
    return QStringLiteral("<html><i>%1</i> <font color=\"gray\">(%2)</font>")
        .arg(Html(group.Name()), QString::number(group.Logs.Count()));
}

QString GroupHint(const TGroup& group) {
    return Hint({HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Name"), group.Name()),
                 HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Description"), group.Desc()),
                 HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Number of logs"),
                         QString::number(group.Logs.Count()))});
}

QString LogCaption(const TGroupLog& log) {
    QString text =
        QStringLiteral("<html><font size=\"-1\"><b>%1</b></font>")
            .arg(Tr(QT_TRANSLATE_NOOP("TreeTexts", "Log %1")).arg(Html(log.GetShortName()))) +
        DamageMark(log.Damage);
    // Each further line appears only when it has something to show, so a log without description
    // or times keeps a one-line caption, unlike the hint, where the rows stay with empty values.
    if (!log.LogDesc().isEmpty())
        text += QStringLiteral("<br>&nbsp;<font size=\"-1\" color=\"gray\"><i>%1</i></font>")
                    .arg(Html(log.LogDesc()));
    const QString from = TimeOrEmpty(log.StartLogTimeMeas());
    const QString to = TimeOrEmpty(log.EndLogTimeMeas());
    if (!from.isEmpty())
        text += QStringLiteral("<br>&nbsp;<font size=\"-1\" color=\"green\">%1</font>").arg(from);
    if (!to.isEmpty())
        text += QStringLiteral("<br>&nbsp;<font size=\"-1\" color=\"red\">%1</font>").arg(to);
    return text;
}

QString LogHint(const TGroupLog& log) {
    return Hint(WithDamage(
        {HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Description"), log.LogDesc()),
         HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Log folder"), log.LogName()),
         HintRow(QT_TRANSLATE_NOOP("TreeTexts", "From"), TimeOrEmpty(log.StartLogTimeMeas())),
         HintRow(QT_TRANSLATE_NOOP("TreeTexts", "To"), TimeOrEmpty(log.EndLogTimeMeas()))},
        log.Damage));
}

QString ChannelCaption(const TChannel& channel) {
    // Num counts from zero and people count from one: channel 0 is shown as "(1)".
    return QStringLiteral("<html>%1 <font color=\"gray\">(%2)</font>")
        .arg(Html(channel.Name()), QString::number(channel.Num() + 1));
}

QString ChannelHint(const TChannel& channel) {
    return Hint({HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Channel name"), channel.Name()),
                 HintRow(QT_TRANSLATE_NOOP("TreeTexts", "Channel number"),
                         QString::number(channel.Num() + 1))});
}

} // namespace TreeTexts
