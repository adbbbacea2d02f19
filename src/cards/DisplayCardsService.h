#pragma once

#include <functional>
#include <optional>

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Cards {

class CardModel;
class NewCardUIDisplayer;

// Paints card models into card views. Built by the cards subsystem; callers look it up when used.
class DisplayCardsService {
public:
    virtual ~DisplayCardsService() = default;
    // Without overrides the foil and the skin come from the model; with displaySkeletonFirst a placeholder
    // shows before the art; with awaitArtDisplay the task ends once the art is painted.
    virtual Platform::Task<> DisplayCardAsync(const CardModel& model, NewCardUIDisplayer& displayer, bool isFull,
                                              Platform::CancellationToken token, std::optional<bool> foilOverride,
                                              std::optional<bool> greyscaleOverride, std::optional<int> skinOverride,
                                              bool displaySkeletonFirst, bool awaitArtDisplay,
                                              std::function<void(float)> lazyDownloadProgressCallback,
                                              bool checkVideoSettings, bool isBorderOverwritten) = 0;
};

}  // namespace VMR::Core::Services::Cards
