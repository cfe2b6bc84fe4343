#pragma once

#include <functional>

enum class TUserInput { Waits, Delivered };

// Runs work on a worker thread while the calling thread's event loop goes on, so that a window
// keeps painting and its timers keep running. User input waits, so nothing starts a second job
// meanwhile, unless it is delivered (to a modal window that can only cancel the work). Returns
// when the work is done; what it threw is thrown here.
void RunOnWorkerThread(const std::function<void()>& work, TUserInput input = TUserInput::Waits);
