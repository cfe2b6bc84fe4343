#pragma once

#include <QList>
#include <QString>
#include <utility>

class TLogReference;

// The rows of "Reference information": each label (ending in ":") with its value.
QList<std::pair<QString, QString>> ReferenceInfoRows(const TLogReference& reference);
