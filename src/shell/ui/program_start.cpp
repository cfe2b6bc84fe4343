#include "shell/ui/program_start.h"

#include "common/system_info.h"
#include "shell/platform_instance.h"
#include "shell/translations.h"
#include "shell/ui/gui_sinks.h"
#include "shell/ui/main_form.h"
#include "store/app_settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>

namespace {

// Takes "--data DIR" out of the arguments.
QString TakeDataFolder(QStringList& arguments) {
    const int at = arguments.indexOf(QStringLiteral("--data"));
    if (at < 0 || at + 1 >= arguments.size())
        return QString();
    const QString folder = arguments.takeAt(at + 1);
    arguments.removeAt(at);
    return folder;
}

QPixmap SplashPicture() {
    QPixmap picture(420, 200);
    picture.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 40, 420, 60), Qt::AlignCenter, QCoreApplication::applicationName());
    font.setPointSize(11);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 100, 420, 30), Qt::AlignCenter,
                     QCoreApplication::translate("TMainForm", "Data acquisition manager"));
    painter.drawText(QRect(0, 150, 410, 30), Qt::AlignRight | Qt::AlignVCenter, ProgramVersionText(3));
    return picture;
}

// The window icon: the same picture as packaging/quorvel.svg.
QIcon ProgramIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    painter.setPen(QPen(QColor(0x9f, 0xc3, 0xe7), 2));
    painter.drawLine(10, 50, 54, 50);
    painter.drawLine(10, 14, 10, 50);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPoint points[] = {{12, 42}, {20, 30}, {28, 36}, {36, 18}, {44, 26}, {52, 16}};
    painter.drawPolyline(points, 6);
    return QIcon(picture);
}

TWindowPos WindowPosition(const QWidget& window) {
    const QRect frame = window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    return {frame.top(), frame.left(), frame.height(), frame.width()};
}

} // namespace

QString SecondInstanceText() {
    return QCoreApplication::translate("TMainForm", "Can not run more than one instance of application.");
}

int RunProgram(QApplication& app, const QStringList& arguments, const QString& lockPath) {
    QStringList switches = arguments;
    const QString dataFolder = TakeDataFolder(switches);
    TSingleInstance instance(lockPath);
    if (!instance.TryLock() && !TAppSettings::HasSwitch(switches, QStringLiteral("m"))) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), SecondInstanceText());
        return 1;
    }
    TGuiMessageSink messages(nullptr, [](const QString& text) { qWarning("%s", qPrintable(text)); });
    TAppSettings settings(switches, &messages, ::ProgramFolder(), dataFolder);
    settings.ReadSettings();
    settings.ReadNoteAppearances();
    if (settings.IsFirstRunAfterInstall()) {
        settings.ClearFirstRunAfterInstall();
        settings.WriteSettings();
    }
    InstallTranslation(app, settings.Language);
    QApplication::setWindowIcon(ProgramIcon());

    QSplashScreen splash(SplashPicture());
    splash.show();
    TMainForm form(settings);
    settings.AttachMainWindow([&form] { return WindowPosition(form); });
    QObject::connect(&form, &TMainForm::FirstShown, &splash, &QWidget::close);
    form.show();
    const int code = app.exec();
    settings.WriteSettings();
    return code;
}
