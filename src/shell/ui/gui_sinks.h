#pragma once

#include "common/message_sink.h"
#include "protocol/download_job.h"

#include <functional>

class QWidget;
class TMainForm;

// Core messages in the program: errors and information in a box titled with the program's name,
// warnings into the event log.
class TGuiMessageSink : public TMessageSink {
public:
    TGuiMessageSink(QWidget* owner, std::function<void(const QString&)> warning)
        : FOwner(owner), FWarning(std::move(warning)) {}
    void ShowError(const QString& text) override;
    void Warning(const QString& text) override { FWarning(text); }
    void Information(const QString& text) override;

private:
    QWidget* FOwner;
    std::function<void(const QString&)> FWarning;
};

// A download job's reports, posted to the main window's thread without waiting, so that a job
// never blocks on a window that is closing; the window outlives its jobs.
class TGuiDownloadSink : public TDownloadSink {
public:
    TGuiDownloadSink(TMainForm* form, QString deviceName)
        : FForm(form), FDeviceName(std::move(deviceName)) {}
    void Event(TDateTime time, int category, const QString& text) override;
    void Completed() override;
    void Failed() override;
    void Progress(int log, int logs, int parts, int part) override;

private:
    void Status(const QString& text);

    TMainForm* FForm;
    QString FDeviceName;
    int FPercent = -1;
};
