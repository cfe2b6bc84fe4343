#pragma once

#include <QWidget>
#include <functional>

class QPushButton;
class TBusyRing;

// A small borderless "Please wait..." window over its owner with a busy ring. Closing it frees
// it.
class TPleaseWaitForm : public QWidget {
public:
    explicit TPleaseWaitForm(QWidget* owner, int intervalMs = 100);

    TBusyRing& Ring() { return *FRing; }
    // Adds a "Cancel" button that calls cancel once.
    void OfferCancel(std::function<void()> cancel);
    QPushButton* CancelButton() const { return FCancel; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TBusyRing* FRing;
    QPushButton* FCancel = nullptr;
};
