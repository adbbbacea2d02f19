#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Rx.h"
#include "platform/task/Tasks.h"
#include "tools/centerart/CenterArtRules.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class SceneManager;
class Slider;
class Sprite;
class Toggle;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Services::Cards {
class ArtworkDisplayerUI;
class DisplayCardsService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Addressables {
class AddressablesService;
}

namespace VMR::Core::Tools::CenterArt::UI {

// Four toggles, one per art layer: the layers shown.
class DisplayConfiguratorUIController : public Platform::Behaviour {
public:
    std::array<Platform::Handle<Platform::Toggle>, 4> Layers;
    Platform::Observable<Platform::Unit> DisplayUpdateEvent() const { return _update.AsObservable(); }
    std::vector<int> GetActiveLayers() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Platform::Subject<Platform::Unit> _update;
    Platform::CompositeDisposable _subscriptions;
};

// The foil toggle, the four layers that carry foil and the strength slider.
class FoilConfiguratorUIController : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Toggle> Enable;
    std::array<Platform::Handle<Platform::Toggle>, 4> Layers;
    Platform::Handle<Platform::Slider> Strength;
    Platform::Observable<Platform::Unit> FoilUpdateEvent() const { return _update.AsObservable(); }
    bool GetEnable() const;
    std::vector<int> GetActiveLayers() const;
    float GetFoilStrength() const;

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Platform::Subject<Platform::Unit> _update;
    Platform::CompositeDisposable _subscriptions;
};

class ConfiguratorUIController : public Platform::Behaviour {
public:
    Platform::Handle<DisplayConfiguratorUIController> Display;
    Platform::Handle<FoilConfiguratorUIController> Foil;
};

// What both tools show: the art, the block shown while there is art to edit, the spinner, the dot and
// the area clicks place it on, and the Next (and Reset) buttons. Next also fires on the space bar.
class ArtToolUIController : public Platform::Behaviour {
public:
    Platform::Handle<Services::Cards::ArtworkDisplayerUI> Art;
    Platform::Handle<Platform::GameObject> Content, LoadingSpinner;
    Platform::Handle<Platform::RectTransform> Dot;
    Platform::Handle<Core::UI::Clickable> Clickable;
    Platform::Handle<Platform::Button> NextButton, ResetButton;

    ArtToolUIController() = default;
    ArtToolUIController(const ArtToolUIController&) = delete;
    Platform::Observable<Platform::Unit> NextEvent() const { return _next.AsObservable(); }
    Platform::Observable<Platform::Unit> ResetEvent() const { return _reset.AsObservable(); }
    // The art area's size, (0, 0) without one.
    Platform::Vector2 AreaSize() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Platform::Subject<Platform::Unit> _next;
    Platform::Subject<Platform::Unit> _reset;
    Platform::CompositeDisposable _subscriptions;
};

class CenterArtUIController : public ArtToolUIController {};

}  // namespace VMR::Core::Tools::CenterArt::UI

namespace VMR::Core::Tools::CenterArt::CardDisplay {
class CardDisplayDataUIController : public UI::ArtToolUIController {};
}  // namespace VMR::Core::Tools::CenterArt::CardDisplay

namespace VMR::Core::Tools::CenterArt {

// The walk through the artworks both tools share: a click places the dot, Next stores the values of the
// shown artwork, saves the whole map and shows the next one.
class ArtToolManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    ArtToolManager(UI::ArtToolUIController& view, UI::ConfiguratorUIController& configurator,
                   Services::Cards::DisplayCardsService& display, Services::Addressables::AddressablesService& assets);
    ~ArtToolManager() override;

    void Initialize() override;
    void Dispose() override;
    void OnClick(Platform::Vector2 screenPosition);
    void OnNext();
    void OnFoilUpdate();
    void OnDisplayUpdate();
    void DisplayNext();
    static std::string GetIanFromSpriteName(std::string_view spriteName) { return CenterArtRules::GetIanFromSpriteName(spriteName); }

    const std::vector<SpritePtr>& WorkList() const { return _work; }
    // The last save asked for; done once it is written.
    const Platform::Task<bool>& LastSave() const { return _lastSave; }
    bool IsLoading() const { return _loading; }

protected:
    virtual Platform::Task<std::vector<SpritePtr>> LoadAsync(Platform::CancellationToken token) = 0;
    // Stores the entry of the artwork for that IAN.
    virtual void Store(const std::string& ian, Platform::Vector2 dot, Platform::Vector2 area) = 0;
    virtual Platform::Task<bool> Save() = 0;
    virtual DTO::TcgCommon::ECardSkin Skin() const = 0;
    // Where the dot starts for that IAN, if anywhere.
    virtual void PlaceDot(const std::string&) {}
    virtual bool AppliesStrength() const { return false; }
    virtual void Subscribe() {}
    Platform::Task<> RunLoadingAsync(Platform::CancellationToken token);
    void ApplyFoil();

    UI::ArtToolUIController& _view;
    UI::ConfiguratorUIController& _configurator;
    Services::Cards::DisplayCardsService& _display;
    Services::Addressables::AddressablesService& _assets;
    std::unique_ptr<Platform::CancellationTokenSource> _life;
    Platform::CompositeDisposable _subscriptions;
    std::vector<SpritePtr> _work;
    Platform::Task<bool> _lastSave;
    bool _loading = false;
};

// The art-centring tool: a pivot per sprite of the built-in "Atlas" folder, into "art-pivot.json".
class CenterArtManager : public ArtToolManager {
public:
    static constexpr std::string_view LOG = "CenterArtManager";
    static constexpr std::string_view PATH = "art-pivot.json";
    static constexpr std::string_view LOAD_PATH = "art-pivot.json";
    static constexpr std::string_view ATLAS = "Atlas";

    using Inject = Platform::Deps<UI::CenterArtUIController, UI::ConfiguratorUIController, Services::Cards::DisplayCardsService,
                                  Services::Addressables::AddressablesService>;
    using ArtToolManager::ArtToolManager;

    std::vector<SpritePtr> GetAllSprites() const;
    const PivotMap& Pivots() const { return _pivots; }

protected:
    Platform::Task<std::vector<SpritePtr>> LoadAsync(Platform::CancellationToken token) override;
    void Store(const std::string& ian, Platform::Vector2 dot, Platform::Vector2 area) override;
    Platform::Task<bool> Save() override;
    DTO::TcgCommon::ECardSkin Skin() const override { return DTO::TcgCommon::ECardSkin::PARALLAX; }

private:
    PivotMap _pivots;
};

// The card display data tool: pivot, foil layers and strength per full artwork, into
// "card-display-data.json"; the old pivots of "art-pivot.json" place the dot.
class CardDisplayDataManager : public ArtToolManager {
public:
    static constexpr std::string_view LOG = "CardDisplayDataManager";
    static constexpr std::string_view PATH = "art-pivot.json";
    static constexpr std::string_view PATH_DATA = "card-display-data.json";
    static constexpr std::string_view GROUP_PREFIX = "sprite-card-artworks-full-";
    static constexpr std::array<std::string_view, 5> GROUPS = {"s1-1", "s2-1", "s2-2", "s3-1", "s4-1"};

    using Inject = Platform::Deps<CardDisplay::CardDisplayDataUIController, UI::ConfiguratorUIController,
                                  Services::Cards::DisplayCardsService, Services::Addressables::AddressablesService>;
    using ArtToolManager::ArtToolManager;

    Platform::Task<std::vector<SpritePtr>> GetAllSpritesAsync(Platform::CancellationToken token);
    // Every entry keeps its pivot, loses its foil choice, and every artwork comes back once saved.
    void ClearFoilData();
    const CardDisplayDataMap& Entries() const { return _entries; }

protected:
    Platform::Task<std::vector<SpritePtr>> LoadAsync(Platform::CancellationToken token) override;
    void Store(const std::string& ian, Platform::Vector2 dot, Platform::Vector2 area) override;
    Platform::Task<bool> Save() override;
    DTO::TcgCommon::ECardSkin Skin() const override { return DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0; }
    void PlaceDot(const std::string& ian) override;
    bool AppliesStrength() const override { return true; }
    void Subscribe() override;

private:
    Platform::Task<> ResetAsync(Platform::CancellationToken token);

    PivotMap _oldPivots;
    CardDisplayDataMap _entries;
};

class ArtToolScenes {
public:
    static constexpr std::string_view CENTER_ART = "CenterArtScene";
    static constexpr std::string_view CENTER_ART_PATH = "Scenes/Tools/CenterArtScene.scene";
    static constexpr std::string_view CARD_DISPLAY_DATA = "CardDisplayDataScene";
    static constexpr std::string_view CARD_DISPLAY_DATA_PATH = "Scenes/Tools/CardDisplayDataScene.scene";
    // The names registered by this call.
    static std::vector<std::string_view> Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Tools::CenterArt
