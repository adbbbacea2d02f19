#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Scenes::Transition::Loading {

// Remembers what the loading overlay shows and adds or removes its scene. There is no counting: one close
// ends every open.
class LoadingService {
public:
    static constexpr std::string_view SCENE = "LoadingScene";

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit LoadingService(Services::Navigation::NavigationService& nav) : _nav(&nav) {}
    virtual ~LoadingService() = default;

    // True opens the blocking cover with the message (may be absent); false closes it.
    virtual void EnableBlockingLoading(bool isVisible, const std::optional<std::string>& loadingMsg);
    // The animated overlay with its custom line.
    virtual void Show(const std::optional<std::string>& customText = std::nullopt);
    virtual void Hide();

    bool IsOpened() const { return _isOpened; }
    bool IsBlocking() const { return _isBlocking; }
    const std::optional<std::string>& Message() const { return _message; }

protected:
    // For doubles that only record the calls.
    LoadingService() = default;

private:
    void Open(const std::optional<std::string>& message, bool isBlocking);
    void Close();
    // An add made while the previous overlay is still being removed would be refused: it is made again
    // once the removal is over, if the overlay is still asked for.
    Platform::Task<> AddAfterRemovalAsync(Platform::Task<> removal);

    Services::Navigation::NavigationService* _nav = nullptr;
    bool _isOpened = false;
    bool _isBlocking = false;
    std::optional<std::string> _message;
    Platform::Task<> _removal;
    bool _retryPending = false;
};

}  // namespace VMR::Core::Scenes::Transition::Loading
