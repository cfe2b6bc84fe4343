/*
 * Runs the program from its arguments to its exit code. RunProgram takes the data folder out of
 * the arguments, claims the single-instance lock, opens the session, and only then has the
 * settings that decide the language and the window. Opening loops between the attempt and a
 * question to the user until a session exists or the user quits. Messages and escaped background
 * failures are routed into the session's event log, so the order in which the locals of RunProgram
 * are declared matters: they are destroyed in reverse.
 */
#include "shell/ui/program_start.h"

#include "common/errors.h"
#include "platform/escape_guard.h"
#include "platform/single_instance.h"
#include "platform/system_info.h"
#include "platform/translations.h"
#include "session/session.h"
#include "shell/ui/main_form.h"
#include "widgets/gui_sinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>

namespace {

// Takes "--data DIR" out of the arguments.
QString TakeDataFolder(QStringList& arguments) {
    const int at = arguments.indexOf(QStringLiteral("--data"));
    // A "--data" without a value after it stays in the list and counts as no folder given.
    if (at < 0 || at + 1 >= arguments.size())
        return QString();
    // The value goes first: removing the switch at the lower index would shift it. From "--data",
    // "X", "m" only "m" is left.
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
    // A maximized or minimized window is stored with its normal geometry, so that the size to
    // restore is not lost.
    const QRect frame =
        window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    return {frame.top(), frame.left(), frame.height(), frame.width()};
}

void ShowError(const QString& text) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), text);
}

// Writes the settings; a failure (a removed drive, main.db locked by another program) is told
// and the program ends as asked.
void WriteSettingsTold(TAppSettings& settings) {
    try {
        settings.WriteSettings();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

// Failures that escape background work become entries of the session's event log.
class TEscapeReportToEventLog {
public:
    explicit TEscapeReportToEventLog(TSession& session) {
        // The entry is queued to the session's thread, because a report may come from another one.
        // The text is captured by value, as the call returns before the entry is written. With the
        // session as context, entries still queued when it is destroyed are dropped.
        SetBackgroundEscapeReport([&session](const QString& text) {
            QMetaObject::invokeMethod(
                &session, [&session, text] { session.AddEvent(0, text, ecCriticalError); },
                Qt::QueuedConnection);
        });
    }
    // The handler holds a reference to the session, so it must be taken out while the session
    // still exists.
    ~TEscapeReportToEventLog() { SetBackgroundEscapeReport(nullptr); }
    TEscapeReportToEventLog(const TEscapeReportToEventLog&) = delete;
    TEscapeReportToEventLog& operator=(const TEscapeReportToEventLog&) = delete;
};

} // namespace

QString AskForAnotherDataFolder(const QString& failure) {
    // Cancelling the folder chooser leads back to this question; only quitting returns an empty
    // string.
    for (;;) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                        QCoreApplication::translate("TMainForm",
                                                    "%1\n\nThe data folder cannot be used. "
                                                    "Nothing in it was changed.")
                            .arg(failure),
                        QMessageBox::Open | QMessageBox::Close);
        box.button(QMessageBox::Open)
            ->setText(QCoreApplication::translate("TMainForm", "Choose another data folder…"));
        box.button(QMessageBox::Close)->setText(QCoreApplication::translate("TMainForm", "Quit"));
        box.setDefaultButton(QMessageBox::Close);
        if (box.exec() != QMessageBox::Open)
            return QString();
        const QString folder = QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("TMainForm", "Choose another data folder"));
        if (!folder.isEmpty())
            return folder;
    }
}

std::unique_ptr<TSession> OpenSessionOrAsk(TSessionOptions options, TMessageSink& messages) {
    // The options are the function's own copy, so a folder chosen here does not reach the caller's
    // options. Each failed attempt replaces the reason shown in the next question.
    for (;;) {
        QString failure;
        try {
            return std::make_unique<TSession>(options, messages);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        options.dataFolder = AskForAnotherDataFolder(failure);
        if (options.dataFolder.isEmpty())
            return nullptr;
    }
}

QString SecondInstanceText() {
    return QCoreApplication::translate("TMainForm",
                                       "Can not run more than one instance of application.");
}

int RunProgram(QApplication& app, const QStringList& arguments, const QString& lockPath) {
    TSessionOptions options;
    options.arguments = arguments;
    options.dataFolder = TakeDataFolder(options.arguments);
    TSingleInstance instance(lockPath);
    // The lock is tried first even when "m" is given, so a start with "m" also holds it if it is
    // free.
    if (!instance.TryLock() && !TAppSettings::HasSwitch(options.arguments, QStringLiteral("m"))) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), SecondInstanceText());
        return 1;
    }
    // Warnings of loads go to the event log once the session exists.
    TSession* eventLog = nullptr;
    // The lambda captures the pointer variable itself by reference. Setting eventLog below
    // therefore redirects messages without touching the sink; until then they go to the console
    // log.
    TGuiMessageSink messages([&eventLog](const QString& text) {
        if (eventLog)
            eventLog->AddEvent(0, text, ecError);
        else
            qWarning("%s", qPrintable(text));
    });
    const std::unique_ptr<TSession> session = OpenSessionOrAsk(options, messages);
    if (!session)
        return 1;
    eventLog = session.get();
    // Declared after the session, so it is destroyed before it and the handler never outlives what
    // it refers to.
    const TEscapeReportToEventLog escapeReport(*session);
    TAppSettings& settings = session->Settings();
    if (settings.IsFirstRunAfterInstall()) {
        // The cleared flag is written at once, not at exit, so a run that ends abnormally does not
        // count as the first again.
        settings.ClearFirstRunAfterInstall();
        WriteSettingsTold(settings);
    }
    // The language comes from the settings, which need an open session, so the dialogs of
    // OpenSessionOrAsk appear before this translation is installed. The splash and the form are
    // built after it.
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
    // Read after the main loop has ended but while the form still exists.
    settings.WindowPos = WindowPosition(form);
    WriteSettingsTold(settings);
    return code;
}
