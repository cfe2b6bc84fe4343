#include "shell/ui/program_start.h"

#include "common/errors.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/translations.h"
#include "session/session.h"
#include "shell/ui/main_form.h"
#include "widgets/gui_sinks.h"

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
    painter.drawText(QRect(0, 150, 410, 30), Qt::AlignRight | Qt::AlignVCenter,
                     ProgramVersionText(3));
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
    const QRect frame =
        window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    return {frame.top(), frame.left(), frame.height(), frame.width()};
}

} // namespace

QString SecondInstanceText() {
    return QCoreApplication::translate("TMainForm",
                                       "Can not run more than one instance of application.");
}

int RunProgram(QApplication& app, const QStringList& arguments, const QString& lockPath) {
    TSessionOptions options;
    options.arguments = arguments;
    options.dataFolder = TakeDataFolder(options.arguments);
    TSingleInstance instance(lockPath);
    if (!instance.TryLock() && !TAppSettings::HasSwitch(options.arguments, QStringLiteral("m"))) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), SecondInstanceText());
        return 1;
    }
    // Warnings of loads go to the event log once the session exists.
    TSession* eventLog = nullptr;
    TGuiMessageSink messages([&eventLog](const QString& text) {
        if (eventLog)
            eventLog->AddEvent(0, text, ecError);
        else
            qWarning("%s", qPrintable(text));
    });
    std::unique_ptr<TSession> session;
    try {
        session = std::make_unique<TSession>(options, messages);
    } catch (const EError& e) {
        messages.ShowError(e.Message());
        return 1;
    }
    eventLog = session.get();
    TAppSettings& settings = session->Settings();
    if (settings.IsFirstRunAfterInstall()) {
        settings.ClearFirstRunAfterInstall();
        settings.WriteSettings();
    }
    InstallTranslation(app, settings.Language);
    QApplication::setWindowIcon(ProgramIcon());
    // Made at every start, though nothing is kept in it yet.
    settings.GetConfigFolder();
    if (settings.SwitchE)
        QMessageBox::information(nullptr, QCoreApplication::applicationName(),
                                 QStringLiteral(":)"));

    QSplashScreen splash(SplashPicture());
    splash.show();
    TMainForm form(*session);
    messages.SetOwner(&form);
    QObject::connect(&form, &TMainForm::FirstShown, &splash, &QWidget::close);
    form.show();
    const int code = app.exec();
    settings.WindowPos = WindowPosition(form);
    settings.WriteSettings();
    return code;
}
