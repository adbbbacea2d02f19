#pragma once

#include <memory>

#include "platform/render/PlayableDirector.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::UI {

// Plays a director and completes once it no longer plays. The token ends the wait only: the director
// goes on playing.
class PlayableDirectorExtension {
public:
    static Platform::Task<> PlayAsync(Platform::PlayableDirector& director, Platform::CancellationToken token);
    static Platform::Task<> PlayAsync(Platform::PlayableDirector& director,
                                      std::shared_ptr<const Platform::TimelineAsset> asset,
                                      Platform::CancellationToken token);
    static Platform::Task<> PlayAsync(Platform::PlayableDirector& director,
                                      std::shared_ptr<const Platform::TimelineAsset> asset,
                                      Platform::DirectorWrapMode wrapMode, Platform::CancellationToken token);

private:
    static Platform::Task<> WaitStopped(Platform::PlayableDirector& director, Platform::CancellationToken token);
};

}  // namespace VMR::Core::UI
