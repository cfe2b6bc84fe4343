#pragma once

#include <QWidget>

class QLabel;
class TBusyRing;
class QProgressBar;
class QPushButton;
class TSession;
struct TDownloadReport;

// The window of one running download: device and address, the log and file counters, the
// task, the file and the speed, a busy ring or the transfer's bar, "Abort" (then "Close") and
// "Hide". Created hidden; closing or minimising it only hides it while the job runs.
class TDownloadForm : public QWidget {
    Q_OBJECT
public:
    TDownloadForm(TSession& session, const QString& serialNo, const QString& deviceName,
                  const QString& address, QWidget* parent = nullptr);

    void Apply(const TDownloadReport& report);

    QLabel* CounterLabel() const { return FCounter; }
    QLabel* TaskLabel() const { return FTask; }
    QPushButton* AbortButton() const { return FAbort; }
    TBusyRing* BusyRing() const { return FBusy; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowTask(const QString& text);
    void ShowFileTask(const QString& text, const QString& file);
    void ShowProgress(int log, int logs, int parts, int part);
    void ShowSpeed(qint64 bytes, qint64 elapsedMs);
    void Finish(bool succeeded);
    void AbortClicked();

    TSession& FSession;
    QString FSerialNo;
    QString FFirstCaption;
    int FPercent = -1;
    qint64 FLastSpeedMs = -1000;
    bool FEnded = false;
    QLabel* FCounter;
    QLabel* FTask;
    QLabel* FFile;
    QLabel* FSpeed;
    TBusyRing* FBusy;
    QProgressBar* FBar;
    QPushButton* FAbort;
    QPushButton* FHide;
};
