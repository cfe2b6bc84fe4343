#pragma once

#include <QString>
#include <exception>
#include <functional>

// The last line against a failure that nothing handled: it is reported instead of ending the
// program. Background work reports to the function set here (the event log of the program);
// without one, to the console.
void SetBackgroundEscapeReport(std::function<void(const QString&)> report);
void ReportBackgroundEscape(const QString& text);
// The text of a caught failure, for the user.
QString EscapedFailureText(const std::exception_ptr& failure);
// Runs work and reports what escapes it as background work; the entry of every worker thread.
void RunGuarded(const std::function<void()>& work);
