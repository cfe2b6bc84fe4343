#pragma once

#include <atomic>
#include <functional>

class QWidget;

// Runs work on a worker thread behind the please-wait window with a "Cancel" button. The window
// keeps painting and its timers run; the user can only press Cancel, which sets the flag that
// work is handed (controller requests ask it at least once a second, so the wait ends soon
// after). Returns false when the user cancelled; what work threw is thrown here.
bool RunWithCancel(QWidget* owner, const std::function<void(const std::atomic<bool>&)>& work);
