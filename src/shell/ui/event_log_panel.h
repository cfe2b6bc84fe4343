#pragma once

#include "common/event_log.h"

#include <QColor>
#include <QWidget>

class QTreeWidget;

// The "Event log" panel below the pages: entries newest first, each in its category's colour.
class TEventLogPanel : public QWidget {
    Q_OBJECT
public:
    explicit TEventLogPanel(QWidget* parent = nullptr);

    // Puts the entry at the top and scrolls to it; the file append is the caller's.
    void AddEntry(const TEventLogEntry& entry);
    QTreeWidget* List() const { return FList; }

    static QColor CategoryColour(int category);

private:
    QTreeWidget* FList;
};
