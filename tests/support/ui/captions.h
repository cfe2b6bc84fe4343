#pragma once

#include <QSet>
#include <QStringList>

class QWidget;

// The captions a user reads on the visible part of the window.
QStringList VisibleCaptions(QWidget& window);

// The translated captions on the visible part of the window that do not fit the room their
// widgets give them, as "class 'text' needs N, has M". Only captions the catalogue gives are
// judged: data such as paths may be cut on purpose.
QStringList ClippedCaptions(QWidget& window, const QSet<QString>& translated);
