#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;
class TMessageSink;
class TSession;
struct TSessionOptions;

// The single-instance refusal shown to a second start.
QString SecondInstanceText();

// Tells why the data folder cannot be used and offers another one or quitting: the chosen
// folder, or empty to quit.
QString AskForAnotherDataFolder(const QString& failure);
// The session of the program; when its data folder cannot be used (a damaged, unreadable or
// locked main.db, a folder that cannot be written), the user may choose another data folder for
// this run, or quit (null). Nothing in the refused folder is changed.
std::unique_ptr<TSession> OpenSessionOrAsk(TSessionOptions options, TMessageSink& messages);

// The program: one instance unless "m", settings read, language, splash, main window, main loop,
// settings written back. arguments exclude the program's own path; "--data DIR" opens that data
// folder for this run only.
int RunProgram(QApplication& app, const QStringList& arguments, const QString& lockPath);
