#pragma once

#include <optional>

#include "overlays/loading/LoadingService.h"
#include "platform/task/Lifetime.h"

namespace VMR::Core::Scenes::Transition::Loading {

// The blocking loading cover for one scope of a coroutine: closed on every way out, a screen left during
// its wait included (its coroutine then unwinds without running its last lines), while the service lives.
class BlockingCover {
public:
    explicit BlockingCover(LoadingService& loading) : _loading(loading), _life(Platform::LifetimeOf(loading)) {
        _loading.EnableBlockingLoading(true, std::nullopt);
    }
    ~BlockingCover() { Close(); }
    BlockingCover(const BlockingCover&) = delete;
    BlockingCover& operator=(const BlockingCover&) = delete;

    void Close() {
        if (_closed || _life.HasGone()) return;
        _closed = true;
        _loading.EnableBlockingLoading(false, std::nullopt);
    }

private:
    LoadingService& _loading;
    Platform::Lifetime _life;
    bool _closed = false;
};

}  // namespace VMR::Core::Scenes::Transition::Loading
