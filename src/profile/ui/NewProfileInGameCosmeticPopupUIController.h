/*
 * Declares the board page as a view that decides nothing about the choice itself: taps leave as
 * events, and the caller answers with SelectTab, the sprite setters and the preview calls. The
 * video system comes in through Construct and the handles through SetParts. Only the preview runs
 * over time, so it alone has a token source and a record of what is bound. OnDestroy releases the
 * subscriptions and the preview, and the destructor disposes and cancels what is left.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/di/Roles.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "profile/ui/CosmeticPoolEntry.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Systems::Video {
class VideosSystem;
}

namespace VMR::Core::Scenes::Transition::Profile::UI {

class CosmeticPoolContainer;

// The editor's board page: tabs for the end-turn attack and the blast gauge, the current choice and a grid
// per tab.
enum class InGameCosmetics : int { EndTurnAttack = 0, BlastGauge = 1 };

class NewProfileInGameCosmeticPopupUIController : public Platform::Behaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    struct Parts {
        Platform::Handle<Platform::GameObject> Container;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Image> EndTurnAttack;
        Platform::Handle<Platform::GameObject> EndTurnAttackContainer;
        Platform::Handle<Platform::Image> BlastGauge;
        Platform::Handle<Platform::GameObject> BlastGaugeContainer;
        // Moved under the selected tab's button by SelectTab, hence a RectTransform and not a
        // plain object.
        Platform::Handle<Platform::RectTransform> NavSelectionBg;
        Platform::Handle<Platform::Button> EndTurnAttackBtn;
        Platform::Handle<Platform::Button> BlastGaugeBtn;
        // The grids are switched apart from the containers above, through the object each pool
        // sits on.
        Platform::Handle<CosmeticPoolContainer> EndTurnAttackPooler;
        Platform::Handle<CosmeticPoolContainer> BlastGaugePooler;
        Platform::Handle<Platform::GameObject> EndTurnAttackLoader;
        Platform::Handle<Platform::GameObject> BlastGaugeLoader;
        Platform::Handle<Platform::Button> QuitBtn;
        // Per kind, a popup that plays the item's preview video, with its close button.
        Platform::Handle<Platform::GameObject> EndTurnAttackPreviewPopup;
        Platform::Handle<Platform::Button> CloseEndTurnAttackPreview;
        Platform::Handle<Platform::RawImage> EndTurnAttackPreviewImage;
        Platform::Handle<Platform::GameObject> BlastGaugePreviewPopup;
        Platform::Handle<Platform::Button> CloseBlastGaugePreview;
        Platform::Handle<Platform::RawImage> BlastGaugePreviewImage;
    };

    using InjectMethod = Platform::Deps<Systems::Video::VideosSystem>;
    // Keeps the address of a service the page doesn't own, which must outlive its use here. Until
    // this runs _videos is null, and a preview request with a model opens the popup, logs a
    // warning and plays nothing.
    void Construct(Systems::Video::VideosSystem& videos) { _videos = &videos; }

    NewProfileInGameCosmeticPopupUIController() = default;
    // Takes over the base and the handles only. The video system isn't copied, so the copy needs
    // its own Construct before it can play a preview; its subjects are new, and its tab map stays
    // empty until Start.
    NewProfileInGameCosmeticPopupUIController(const NewProfileInGameCosmeticPopupUIController& other)
        : Platform::Behaviour(other), _parts(other._parts) {}
    ~NewProfileInGameCosmeticPopupUIController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> QuitEvent() const { return _quitEvent->AsObservable(); }
    // Fires on a tab's tap and also once at the end of Start, with EndTurnAttack.
    Platform::Observable<InGameCosmetics> SelectTabEvent() const { return _selectTabEvent->AsObservable(); }
    // Carries the clicks of both grids in one stream.
    Platform::Observable<Service::CosmeticModelPtr> ClickOnCosmeticEvent() const { return _clickOnCosmeticEvent->AsObservable(); }
    // A grid item's preview request (a right click or a long press).
    Platform::Observable<Service::CosmeticModelPtr> ClickShowVideoPreviewEvent() const { return _clickShowVideoPreviewEvent->AsObservable(); }

    // Changes the view without publishing, so it can be called from a SelectTabEvent handler
    // without looping. The title is set as given, whatever the tab.
    void SelectTab(InGameCosmetics tab, const std::string& title);
    void SetEndTurnAttackAvatar(SpritePtr sprite);
    void SetBlastGauge(SpritePtr sprite);
    void EnableEndTurnAttackLoader(bool enable);
    void EnableBlastGaugeLoader(bool enable);
    void Show(bool show);
    // Shows or hides the kind's preview popup; with a model, its video plays there once it is ready. A
    // newer call or a close cancels a preparation under way.
    void ShowEndTurnAttackPreviewPopup(bool show, const Service::CosmeticModelPtr& model);
    // The model matters only when show is true; the close buttons pass false with a null model.
    void ShowBlastGaugePreviewPopup(bool show, const Service::CosmeticModelPtr& model);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ShowPreviewPopup(const Platform::Handle<Platform::GameObject>& popup, const Platform::Handle<Platform::RawImage>& image, bool show,
                          const Service::CosmeticModelPtr& model);
    // Takes its arguments by value because they must live in the coroutine's frame across the
    // awaits, after the caller's references may have ended.
    Platform::Task<> PlayPreviewAsync(Platform::Handle<Platform::RawImage> image, std::string key, Platform::CancellationToken token);
    void StopPreview();

    Parts _parts;
    // Not owned; null until Construct.
    Systems::Video::VideosSystem* _videos = nullptr;
    // Renewed by each StopPreview, so a token handed to an earlier preview is never the current
    // one. It is null until the first preview call.
    std::unique_ptr<Platform::CancellationTokenSource> _videoToken;
    // The key and surface of the preview on show, unbound when it closes or another replaces it.
    std::string _previewKey;
    // A handle and not a pointer: the image may be destroyed while its video is bound, and
    // StopPreview then finds null and skips the unbinding.
    Platform::Handle<Platform::RawImage> _previewImage;
    // Filled in Start from the parts; SelectTab looks up the button for the highlight here.
    std::map<InGameCosmetics, Platform::Handle<Platform::Button>> _btnsMap;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _quitEvent = std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<InGameCosmetics>> _selectTabEvent = std::make_unique<Platform::Subject<InGameCosmetics>>();
    std::unique_ptr<Platform::Subject<Service::CosmeticModelPtr>> _clickOnCosmeticEvent =
        std::make_unique<Platform::Subject<Service::CosmeticModelPtr>>();
    std::unique_ptr<Platform::Subject<Service::CosmeticModelPtr>> _clickShowVideoPreviewEvent =
        std::make_unique<Platform::Subject<Service::CosmeticModelPtr>>();
    // Holds handlers that capture this, so it is disposed both in OnDestroy and in the destructor.
    Platform::CompositeDisposable _lifeDisposables;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
