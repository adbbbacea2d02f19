#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

// A placeholder list screen: 50 numbered rows in a virtualised scroll list, and a back button. Only the
// rows in view (and one beyond each edge) exist; each is re-bound as the list scrolls.
class NewCollectionItemsController : public Platform::Behaviour {
public:
    static constexpr std::string_view ROW_FORMAT = "Item : {0}";
    static constexpr int ROW_COUNT = 50;
    static constexpr float ROW_HEIGHT = 60.0f;

    struct Parts {
        Platform::Handle<Platform::ScrollRect> Scroll;
        Platform::Handle<Platform::RectTransform> Viewport;
        Platform::Handle<Platform::RectTransform> Content;
        // A row with a text child named "Text"; hidden, cloned for each pooled row.
        Platform::Handle<Platform::RectTransform> RowTemplate;
        Platform::Handle<Platform::Button> BackButton;
    };
    NewCollectionItemsController() = default;
    NewCollectionItemsController(const NewCollectionItemsController&) = delete;
    ~NewCollectionItemsController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }

    Platform::Observable<Platform::Unit> BackClickEvent() const { return _backClick.AsObservable(); }
    const std::vector<std::string>& Texts() const { return _texts; }
    // The texts of the rows now shown, top first.
    std::vector<std::string> ShownTexts() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void Rebind();

    Parts _parts;
    std::vector<std::string> _texts;
    std::vector<Platform::Handle<Platform::RectTransform>> _rows;
    Platform::Subject<Platform::Unit> _backClick;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
