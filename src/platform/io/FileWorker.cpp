#include "platform/io/FileWorker.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace VMR::Platform {

namespace {

class Worker {
public:
    // Jobs already given still run before the process ends (a settings save asked for before the exit
    // lands), then the threads end: the leak checker at exit then stops no thread but the main one.
    void Stop() {
        if (::getpid() != _owner) return;
        std::unique_lock lock(_mutex);
        _progress.wait(lock, [&] { return _pending == 0; });
        _stopped = true;
        lock.unlock();
        _wake.notify_all();
        for (auto& thread : _threads) {
            if (thread.joinable()) thread.join();
        }
    }

    void Enqueue(std::function<void()> job, bool alone) {
        {
            std::unique_lock lock(_mutex);
            if (_stopped) {
                // A static object's last write, after the exit began: done here, in order.
                lock.unlock();
                job();
                return;
            }
            _jobs.push_back(Job{std::move(job), alone});
            ++_pending;
            if (!alone) ++_queuedReads;
            AddThreadIfWanted();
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

    void SetJobEndedWake(std::function<void()> wake) {
        std::lock_guard lock(_mutex);
        _jobEnded = std::move(wake);
    }

private:
    struct Job {
        std::function<void()> Run;
        bool Alone = true;
    };

    // Enough for the start's two large catalogues side by side and a language's texts a few at a time;
    // more would only queue on the disk.
    static constexpr size_t ReadLanes = 3;

    // Reads may run beside each other: while more jobs wait than threads are free, another thread is
    // started, up to the lanes. Joined only by the process that started them: a forked child has none.
    void AddThreadIfWanted() {
        const size_t wanted = _queuedReads > 0 ? ReadLanes : 1;
        if (_stopped || _threads.size() >= wanted || _free >= _jobs.size()) return;
        _threads.emplace_back([this] { Run(); });
    }

    // Only the oldest job is ever taken: a job given alone waits until nothing runs, and what comes after
    // it waits until it is done.
    bool FrontMayStart() const {
        if (_jobs.empty() || _aloneRunning) return false;
        return !_jobs.front().Alone || _running == 0;
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_free;
            _wake.wait(lock, [&] { return FrontMayStart() || (_stopped && _jobs.empty()); });
            --_free;
            if (_jobs.empty()) return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_running;
            _aloneRunning = job.Alone;
            if (!job.Alone) --_queuedReads;
            AddThreadIfWanted();
            lock.unlock();
            job.Run();
            job.Run = nullptr;
            lock.lock();
            --_running;
            if (job.Alone) _aloneRunning = false;
            --_pending;
            if (_jobEnded) _jobEnded();
            // The next job may wait for this one to end.
            _wake.notify_all();
            _progress.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    std::deque<Job> _jobs;
    size_t _pending = 0;
    size_t _running = 0;
    size_t _free = 0;
    size_t _queuedReads = 0;
    bool _aloneRunning = false;
    bool _stopped = false;
    std::vector<std::thread> _threads;
    std::function<void()> _jobEnded;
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

void FileWorker::Enqueue(std::function<void()> job, bool alone) { Instance().Enqueue(std::move(job), alone); }

size_t FileWorker::Pending() { return Instance().Pending(); }

bool FileWorker::WaitForIdle(std::chrono::microseconds timeout) { return Instance().WaitForIdle(timeout); }

void FileWorker::SetJobEndedWake(std::function<void()> wake) { Instance().SetJobEndedWake(std::move(wake)); }

}  // namespace VMR::Platform
