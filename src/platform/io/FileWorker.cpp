#include "platform/io/FileWorker.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace VMR::Platform {

namespace {

class Worker {
public:
    // Jobs already given still run before the process ends: a settings save asked for before the exit lands.
    void Drain() {
        if (::getpid() != _owner) return;
        std::unique_lock lock(_mutex);
        _progress.wait(lock, [&] { return _pending == 0; });
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
            ++_pending;
            if (!_started) {
                _started = true;
                _owner = ::getpid();
                // Never joined: the worker is left for the process's end, after Drain, so that a forked
                // child that exits never waits on a thread it does not have.
                std::thread([this] { Run(); }).detach();
            }
        }
        _wake.notify_all();
    }

    size_t Pending() {
        std::lock_guard lock(_mutex);
        return _pending;
    }

    bool WaitForIdle(std::chrono::microseconds timeout) {
        std::unique_lock lock(_mutex);
        return _progress.wait_for(lock, timeout, [&] { return _pending == 0; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return !_jobs.empty(); });
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            --_pending;
            _progress.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    std::deque<std::function<void()>> _jobs;
    size_t _pending = 0;
    bool _started = false;
    pid_t _owner = 0;
};

// Kept for the whole process: its thread may still be waiting when static objects are destroyed.
Worker& Instance() {
    static Worker* const worker = [] {
        auto* created = new Worker();
        std::atexit([] { Instance().Drain(); });
        return created;
    }();
    return *worker;
}

}  // namespace

void FileWorker::Enqueue(std::function<void()> job) { Instance().Enqueue(std::move(job)); }

size_t FileWorker::Pending() { return Instance().Pending(); }

bool FileWorker::WaitForIdle(std::chrono::microseconds timeout) { return Instance().WaitForIdle(timeout); }

}  // namespace VMR::Platform
