#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

// The element wheel's view, shared by the duel and the deck screens, which drive it with a manager of
// their own. Only its public face is here: the wheel's drawing comes with the duel's HUD, and until then
// every operation leaves the view as it is.
class PlayHeptagramController : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using Entry = std::pair<CardElement, std::shared_ptr<Platform::Sprite>>;

    Platform::Observable<CardElement> SelectionEvent() const { return _selection.AsObservable(); }
    Platform::Observable<Platform::Unit> QuitEvent() const { return _quit.AsObservable(); }

    // Entries in wheel order; entry i of n stands at 360 / n * i degrees.
    virtual void Fill(const std::vector<Entry>& entries) { (void)entries; }
    // Empty: the default arrow; true: the advantage arrow; false: the disadvantage arrow.
    virtual void SetAdvantage(CardElement element, std::optional<bool> isAdvantage) {
        (void)element;
        (void)isAdvantage;
    }
    // Empty: the default affinity colour.
    virtual void SetAffinity(CardElement element, std::optional<CardElement> selected) {
        (void)element;
        (void)selected;
    }
    virtual void SetSelected(std::optional<CardElement> selected) { (void)selected; }
    virtual void SetScale(float scale) { (void)scale; }
    virtual Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token) {
        (void)isVisible;
        (void)token;
        co_return;
    }

protected:
    // For the wheel's element widgets, and doubles standing for them.
    void PublishSelection(CardElement element) { _selection.OnNext(element); }
    void PublishQuit() { _quit.OnNext(Platform::Unit{}); }

private:
    Platform::Subject<CardElement> _selection;
    Platform::Subject<Platform::Unit> _quit;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
