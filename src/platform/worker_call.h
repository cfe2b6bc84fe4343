#pragma once

#include <functional>

// Runs work on a worker thread while the calling thread's event loop goes on, so that a window
// keeps painting and its timers keep running; user input waits, so nothing starts a second job
// meanwhile. Returns when the work is done; what it threw is thrown here.
void RunOnWorkerThread(const std::function<void()>& work);
