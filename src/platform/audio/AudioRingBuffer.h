#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace VMR::Platform {

// A single-producer, single-consumer queue of float samples without locks: the frame loop writes, the
// audio device's own thread reads. A read that finds too little plays silence for the gap and raises the
// dry flag instead of waiting.
class AudioRingBuffer {
public:
    explicit AudioRingBuffer(size_t capacity);

    // Producer side. Writes as much as fits; returns how much that was.
    size_t Write(const float* samples, size_t count);
    size_t Available() const;
    size_t Capacity() const { return _data.size() - 1; }

    // Consumer side. Always fills `count` samples, the missing ones with silence.
    void Read(float* out, size_t count);
    // True once after a read ran dry (for the producer to log).
    bool TakeRanDry() { return _ranDry.exchange(false, std::memory_order_acq_rel); }

private:
    std::vector<float> _data;
    std::atomic<size_t> _read{0};
    std::atomic<size_t> _write{0};
    std::atomic<bool> _ranDry{false};
};

}  // namespace VMR::Platform
