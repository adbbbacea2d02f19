#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {

class PlayHeptagramWidget;

// The element wheel's view, shared by the duel and the deck screens, which drive it with a manager of
// their own. A view given no parts leaves everything as it is.
class PlayHeptagramController : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using Entry = std::pair<CardElement, std::shared_ptr<Platform::Sprite>>;

    struct Parts {
        Platform::Handle<Platform::CanvasGroup> Group;
        Platform::Handle<Core::UI::Clickable> QuitClickable;
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<Platform::RectTransform> Border;
        Platform::Handle<PlayHeptagramWidget> Template;
        Platform::Handle<Platform::RectTransform> Elements;
        Platform::Handle<Platform::Image> StrongerArrow;
        Platform::Handle<Platform::Image> WeakerArrow;
        Platform::Handle<Platform::Image> AffinityLine;
        std::shared_ptr<Platform::Sprite> DefaultArrow;
        std::shared_ptr<Platform::Sprite> AdvantageArrow;
        std::shared_ptr<Platform::Sprite> DisadvantageArrow;
        Platform::Color AffinityDefaultColor{0.55f, 0.55f, 0.6f, 1.0f};
        float AnimationDuration = 0.4f;
        Platform::AnimationCurve AnimationEasing{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        Platform::AnimationCurve BorderEasing{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    };

    PlayHeptagramController();
    PlayHeptagramController(const PlayHeptagramController& other);
    ~PlayHeptagramController() override;

    void SetParts(Parts parts);
    Parts& GetParts() { return _parts; }
    // The widget of an element, none before the wheel is filled.
    PlayHeptagramWidget* Widget(CardElement element) const;

    Platform::Observable<CardElement> SelectionEvent() const { return _selection.AsObservable(); }
    Platform::Observable<Platform::Unit> QuitEvent() const { return _quit.AsObservable(); }

    // Entries in wheel order; entry i of n stands at 360 / n * i degrees.
    virtual void Fill(const std::vector<Entry>& entries);
    // Empty: the default arrow; true: the advantage arrow; false: the disadvantage arrow.
    virtual void SetAdvantage(CardElement element, std::optional<bool> isAdvantage);
    // Empty: the default affinity colour.
    virtual void SetAffinity(CardElement element, std::optional<CardElement> selected);
    virtual void SetSelected(std::optional<CardElement> selected);
    virtual void SetScale(float scale);
    virtual Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);

protected:
    // For the wheel's element widgets, and doubles standing for them.
    void PublishSelection(CardElement element) { _selection.OnNext(element); }
    void PublishQuit() { _quit.OnNext(Platform::Unit{}); }
    void RemapReferences(const Platform::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::map<CardElement, Platform::Handle<PlayHeptagramWidget>> _widgets;
    Platform::CompositeDisposable _disposables;
    Platform::Subject<CardElement> _selection;
    Platform::Subject<Platform::Unit> _quit;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View
