#pragma once

#include <QWidget>

class TBusyRing;

// A small borderless "Please wait..." window over its owner with a busy ring. Closing it frees
// it.
class TPleaseWaitForm : public QWidget {
public:
    explicit TPleaseWaitForm(QWidget* owner, int intervalMs = 100);

    TBusyRing& Ring() { return *FRing; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TBusyRing* FRing;
};
