#pragma once

#include <QString>
#include <QStringList>

class QApplication;

// The single-instance refusal shown to a second start.
QString SecondInstanceText();

// The program: one instance unless "m", settings read, language, splash, main window, main loop,
// settings written back. arguments exclude the program's own path; "--data DIR" opens that data
// folder for this run only.
int RunProgram(QApplication& app, const QStringList& arguments, const QString& lockPath);
