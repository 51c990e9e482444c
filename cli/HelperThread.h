// A second thread for the second lane of the standard-input pipeline (StandardInput.h),
// started once and given one task after another, so that a block of input costs a
// hand-over and no thread of its own. It computes with the exact control word
// (core/ExactPrecision.h).
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vibroconv {

class HelperThread
{
public:
    HelperThread() = default;
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    ~HelperThread();

    // Runs task(data) on the helper's thread (started at the first task); one task at a
    // time: finish() waits for it.
    void start(void (*task)(void*), void* data);
    void finish();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    void (*task_)(void*) = nullptr;
    void* data_ = nullptr;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace vibroconv
