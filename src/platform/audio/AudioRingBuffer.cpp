/*
 * Passes samples from one thread to another through a circular array. Write alone moves the write
 * index and Read alone the read index. Each side publishes its index with release after copying,
 * and the other loads it with acquire before copying, so neither touches slots still in use.
 */
#include "platform/audio/AudioRingBuffer.h"

#include <algorithm>

namespace VMR::Platform {

// One slot stays empty, so a full buffer and an empty one differ.
AudioRingBuffer::AudioRingBuffer(size_t capacity) : _data(capacity + 1, 0.0f) {}

size_t AudioRingBuffer::Available() const {
    const size_t write = _write.load(std::memory_order_acquire);
    const size_t read = _read.load(std::memory_order_acquire);
    // Adding the size first keeps the unsigned subtraction from wrapping: size 8, write 2, read 6
    // gives 4.
    return (write + _data.size() - read) % _data.size();
}

size_t AudioRingBuffer::Write(const float* samples, size_t count) {
    const size_t write = _write.load(std::memory_order_relaxed);
    const size_t read = _read.load(std::memory_order_acquire);
    const size_t size = _data.size();
    const size_t room = (read + size - write - 1) % size;
    count = std::min(count, room);
    // The copy splits at the array's end: size 8, write 6, count 4 puts two samples at the end and
    // two at the start.
    const size_t first = std::min(count, size - write);
    std::copy(samples, samples + first, _data.begin() + static_cast<std::ptrdiff_t>(write));
    std::copy(samples + first, samples + count, _data.begin());
    _write.store((write + count) % size, std::memory_order_release);
    return count;
}

void AudioRingBuffer::Read(float* out, size_t count) {
    const size_t read = _read.load(std::memory_order_relaxed);
    const size_t write = _write.load(std::memory_order_acquire);
    const size_t size = _data.size();
    const size_t available = (write + size - read) % size;
    const size_t taken = std::min(count, available);
    const size_t first = std::min(taken, size - read);
    std::copy(_data.begin() + static_cast<std::ptrdiff_t>(read), _data.begin() + static_cast<std::ptrdiff_t>(read + first), out);
    std::copy(_data.begin(), _data.begin() + static_cast<std::ptrdiff_t>(taken - first), out + first);
    _read.store((read + taken) % size, std::memory_order_release);
    if (taken < count) {
        std::fill(out + taken, out + count, 0.0f);
        _ranDry.store(true, std::memory_order_release);
    }
}

}  // namespace VMR::Platform
