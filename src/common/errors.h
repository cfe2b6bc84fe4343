#pragma once

#include <QString>
#include <stdexcept>

// A failure inside a subsystem, with a message fit to show the user.
class EError : public std::runtime_error {
public:
    explicit EError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};
