#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "shell/localization/Localizable.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// A paged explanation: one page at a time, the next button confirming on the last page. It keeps its page
// when hidden, so after it hid at the end a new show is the last page again.
class LeaderboardNoticePopupController : public Platform::Behaviour {
public:
    static constexpr const char* CONTINUE_KEY = "common/continue";
    static constexpr const char* CONFIRM_KEY = "common/confirm";

    struct Parts {
        Platform::Handle<Platform::Button> ShowButton;
        Platform::Handle<Platform::Button> NextButton;
        Platform::Handle<Platform::Button> BackButton;
        Platform::Handle<Platform::GameObject> Container;
        std::vector<Platform::Handle<Platform::GameObject>> Pages;
        Platform::Handle<Services::Localization::Localizable> NextButtonText;
    };

    LeaderboardNoticePopupController() = default;
    LeaderboardNoticePopupController(const LeaderboardNoticePopupController& other)
        : Platform::Behaviour(other), _parts(other._parts), _currentPageIndex(other._currentPageIndex) {}
    ~LeaderboardNoticePopupController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    int CurrentPageIndex() const { return _currentPageIndex; }

    void DisplayNext();
    void DisplayPrevious();
    void ResetPopup();
    void Show();
    void Hide();

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Refresh();
    void RemoveListeners();
    int PageCount() const { return static_cast<int>(_parts.Pages.size()); }

    Parts _parts;
    int _currentPageIndex = 0;
    std::vector<std::pair<Platform::Handle<Platform::Button>, uint64_t>> _listeners;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
