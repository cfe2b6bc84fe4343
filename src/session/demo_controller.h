#pragma once

#include <QObject>
#include <QString>

class QProcess;
class TSession;

// "Try the demo controller": the stand-in controller (quorvel-devsim of the program folder) is
// started on loopback for this run, registered as "Demo boiler room" and downloaded, as
// ./quorvel.sh run does. It stops with the session.
class TDemoController : public QObject {
    Q_OBJECT
public:
    explicit TDemoController(TSession& session);
    ~TDemoController() override;

    // Starts the stand-in; Registered or Failed follow. Nothing happens while it runs.
    void Start();
    bool Running() const { return FProcess != nullptr; }
    // The stand-in's program: quorvel-devsim beside the running program.
    static QString Program();

signals:
    // The stand-in listens, is registered under this serial number and its download began.
    void Registered(const QString& serialNo);
    // It could not start or did not listen; reason says why.
    void Failed(const QString& reason);

private:
    void ReadOutput();
    void Fail(const QString& reason);

    TSession& FSession;
    QProcess* FProcess = nullptr;
    QByteArray FOutput;
    bool FListening = false;
};
