/*
 * Runs tasks one at a time on a second thread that lives from the first start() to the destructor.
 * task_ doubles as the busy mark: start() sets it, serve() clears it once the call has returned,
 * and finish() waits for that, with mutex_ guarding what they share.
 */
#include "cli/HelperThread.h"

#include "core/ExactPrecision.h"

namespace vibroconv {

HelperThread::~HelperThread()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HelperThread::start(void (*task)(void*), void* data)
{
    if (!thread_.joinable())
        thread_ = std::thread([this] { serve(); });
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        task_ = task;
        data_ = data;
    }
    wake_.notify_one();
}

void HelperThread::finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return task_ == nullptr; });
}

void HelperThread::serve()
{
    // A new thread's control word is the system's choice (on Windows 53-bit precision), not
    // necessarily its creator's.
    const flowkit::ExactPrecision pinned;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return task_ != nullptr || stop_; });
        // stop_ is looked at before task_, so a task not yet begun is dropped: finish() must come
        // before destruction.
        if (stop_)
            return;
        lock.unlock();
        task_(data_);
        lock.lock();
        task_ = nullptr;
        done_.notify_one();
    }
}

} // namespace vibroconv
