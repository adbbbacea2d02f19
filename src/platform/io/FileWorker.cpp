#include "platform/io/FileWorker.h"

#include <openssl/crypto.h>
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
    // Jobs already given still run before the process ends (a settings save asked for before the exit
    // lands), then the thread ends: the leak checker at exit then stops no thread but the main one.
    void Stop() {
        if (::getpid() != _owner) return;
        std::unique_lock lock(_mutex);
        _progress.wait(lock, [&] { return _pending == 0; });
        _stopped = true;
        lock.unlock();
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Enqueue(std::function<void()> job) {
        {
            std::unique_lock lock(_mutex);
            if (_stopped) {
                // A static object's last write, after the exit began: done here, in order.
                lock.unlock();
                job();
                return;
            }
            _jobs.push_back(std::move(job));
            ++_pending;
            if (!_thread.joinable()) {
                // Joined only by the process that started it: a forked child has no such thread.
                _thread = std::thread([this] { Run(); });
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
            _wake.wait(lock, [&] { return !_jobs.empty() || _stopped; });
            if (_jobs.empty()) return;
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
    bool _stopped = false;
    std::thread _thread;
    pid_t _owner = ::getpid();
};

// Kept for the whole process: static objects destroyed after the exit began may still give it a job.
Worker& Instance() {
    static Worker* const worker = [] {
        auto* created = new Worker();
        std::atexit([] { Instance().Stop(); });
        // Jobs leave per-thread state in OpenSSL (libzip's temporary names draw on its random generators),
        // which it frees when the thread ends, unless its own exit step has run: whichever exit step comes
        // first ends the thread.
        OPENSSL_atexit([] { Instance().Stop(); });
        return created;
    }();
    return *worker;
}

}  // namespace

void FileWorker::Enqueue(std::function<void()> job) { Instance().Enqueue(std::move(job)); }

size_t FileWorker::Pending() { return Instance().Pending(); }

bool FileWorker::WaitForIdle(std::chrono::microseconds timeout) { return Instance().WaitForIdle(timeout); }

}  // namespace VMR::Platform
