/*
 * Builds two small editing scenes in which a user goes through artworks one at a time, marks a
 * point on each and writes the collected values to a JSON file. The view controllers turn buttons,
 * toggles, the slider and the space bar into events without values; the managers listen and read
 * the current state back from the view. Initialize starts an asynchronous load that fills the
 * shared work list, whose front is the artwork on screen. Each Next stores the front's values,
 * starts a save, drops the front and shows the one behind it. The base manager owns this loop,
 * while the two derived managers decide what is loaded, stored and saved. Scene building places
 * the controls and binds the manager that matches the view.
 */
#include "tools/centerart/ArtToolScenes.h"

#include "assets/AddressablesService.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/CardViewSettings.h"
#include "cards/display/CardViewTemplates.h"
#include "overlays/common/OverlayElements.h"
#include "platform/app/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tools/centerart/CenterArtFiles.h"
#include "ui/Clickable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Tools::CenterArt {

namespace UI {

namespace {
// Indices come out in rising order, and a toggle that was never set counts as off: with toggles 0
// and 2 on, the result is {0, 2}. All off gives an empty list.
std::vector<int> ArtToolActiveLayers(const std::array<Platform::Handle<Platform::Toggle>, 4>& toggles) {
    std::vector<int> layers;
    for (int i = 0; i < 4; ++i) {
        if (toggles[static_cast<size_t>(i)] && toggles[static_cast<size_t>(i)]->IsOn()) layers.push_back(i);
    }
    return layers;
}
}  // namespace

std::vector<int> DisplayConfiguratorUIController::GetActiveLayers() const { return ArtToolActiveLayers(Layers); }

// The new toggle value is dropped, since listeners ask GetActiveLayers for the whole state. The
// handlers capture this, so OnDestroy has to dispose the subscriptions.
void DisplayConfiguratorUIController::Start() {
    for (auto& toggle : Layers) {
        if (toggle) _subscriptions.Add(toggle->OnValueChangedAsObservable().Subscribe([this](const bool&) { _update.OnNext({}); }));
    }
}

bool FoilConfiguratorUIController::GetEnable() const { return Enable && Enable->IsOn(); }
std::vector<int> FoilConfiguratorUIController::GetActiveLayers() const { return ArtToolActiveLayers(Layers); }
// Without a slider the strength reads as 0, the same as a slider at its lower end.
float FoilConfiguratorUIController::GetFoilStrength() const { return Strength ? Strength->Value() : 0.0f; }

void FoilConfiguratorUIController::Start() {
    // Generic over the value type, so one handler serves the on/off toggles and the slider alike.
    // Whichever control changes, listeners get the same event and read all the foil settings
    // again.
    auto raise = [this](const auto&) { _update.OnNext({}); };
    if (Enable) _subscriptions.Add(Enable->OnValueChangedAsObservable().Subscribe(raise));
    for (auto& toggle : Layers) {
        if (toggle) _subscriptions.Add(toggle->OnValueChangedAsObservable().Subscribe(raise));
    }
    if (Strength) _subscriptions.Add(Strength->OnValueChangedAsObservable().Subscribe(raise));
}

// Measured from the click area, which is also the rectangle OnClick maps points into. Stored dots
// and the area they are divided by must come from the same rectangle, or the pivots would shift.
Platform::Vector2 ArtToolUIController::AreaSize() const {
    auto* area = Clickable ? Platform::RectTransform::Of(&Clickable->GetTransform()) : nullptr;
    return area ? area->GetRect().Size() : Platform::Vector2();
}

void ArtToolUIController::Start() {
    if (NextButton) _subscriptions.Add(NextButton->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _next.OnNext({}); }));
    if (ResetButton)
        _subscriptions.Add(ResetButton->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _reset.OnNext({}); }));
}

void ArtToolUIController::Update() {
    // Feeds the same subject as the Next button, so the manager cannot tell the two apart.
    // GetKeyDown reports the press once, so holding the key does not run through the list.
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Space)) _next.OnNext({});
}

}  // namespace UI

ArtToolManager::ArtToolManager(UI::ArtToolUIController& view, UI::ConfiguratorUIController& configurator,
                               Services::Cards::DisplayCardsService& display, Services::Addressables::AddressablesService& assets)
    : _view(view), _configurator(configurator), _display(display), _assets(assets) {}

ArtToolManager::~ArtToolManager() = default;

// The token source comes first because the load takes its token from it. Subscribe, the hook for a
// tool's own events, runs before loading starts. Events may therefore arrive before there is any
// artwork, which is why OnNext checks for an empty list.
void ArtToolManager::Initialize() {
    _life = std::make_unique<Platform::CancellationTokenSource>();
    if (_view.Clickable) {
        _subscriptions.Add(_view.Clickable->ObservablePositionedClickEvent().Subscribe([this](const Platform::Vector2& at) { OnClick(at); }));
    }
    _subscriptions.Add(_view.NextEvent().Subscribe([this](const Platform::Unit&) { OnNext(); }));
    if (_configurator.Foil) _subscriptions.Add(_configurator.Foil->FoilUpdateEvent().Subscribe([this](const Platform::Unit&) { OnFoilUpdate(); }));
    if (_configurator.Display)
        _subscriptions.Add(_configurator.Display->DisplayUpdateEvent().Subscribe([this](const Platform::Unit&) { OnDisplayUpdate(); }));
    Subscribe();
    RunLoadingAsync(_life->Token()).Forget();
}

// Subscriptions go first, so no click or button can start new work while the rest shuts down. The
// early return covers a manager that was never initialized and so has no token source to cancel.
void ArtToolManager::Dispose() {
    _subscriptions.Dispose();
    if (!_life) return;
    _life->Cancel();
    _life->Dispose();
}

// Serves both the first load and the reload after a reset. The result replaces the work list as a
// whole, and DisplayNext comes last because it reads the front of the new list and may hide
// Content again if that list is empty.
Platform::Task<> ArtToolManager::RunLoadingAsync(Platform::CancellationToken token) {
    _loading = true;
    if (_view.Content) _view.Content->SetActive(false);
    if (_view.LoadingSpinner) _view.LoadingSpinner->SetActive(true);
    auto loading = LoadAsync(token);
    _work = co_await std::move(loading);
    if (_view.Content) _view.Content->SetActive(true);
    if (_view.LoadingSpinner) _view.LoadingSpinner->SetActive(false);
    _loading = false;
    DisplayNext();
}

// Maps the screen point into the click area and then into the dot's anchored position. A point
// that cannot be mapped leaves the dot where it was. Nothing is stored here; OnNext reads the
// dot's final position, so a user may click as often as needed.
void ArtToolManager::OnClick(Platform::Vector2 screenPosition) {
    auto* area = _view.Clickable ? Platform::RectTransform::Of(&_view.Clickable->GetTransform()) : nullptr;
    if (!area || !_view.Dot) return;
    Platform::Vector2 local;
    // The tools' canvas is drawn over the screen: no camera maps the point.
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPosition, nullptr, local)) return;
    _view.Dot->SetAnchoredPosition(CenterArtRules::DotFromLocalPoint(local, area->GetRect().Size()));
}

// The order matters: Store needs the front's name, so the erase must follow it. With A and B in
// the list, A's values are stored and saved, A is erased and B is shown. The save is not awaited,
// so B appears while the file may still be being written. An empty list makes Next do nothing.
void ArtToolManager::OnNext() {
    if (_work.empty() || !_view.Dot) return;
    const Platform::Vector2 dot = _view.Dot->AnchoredPosition();
    Store(GetIanFromSpriteName(_work.front()->Name), dot, _view.AreaSize());
    _lastSave = Save();
    _work.erase(_work.begin());
    DisplayNext();
}

// Needs both the art and the foil panel. The strength is set just for a tool that records it; the
// centring tool leaves the art's strength untouched.
void ArtToolManager::ApplyFoil() {
    Services::Cards::ArtworkDisplayerUI* art = _view.Art.Get();
    UI::FoilConfiguratorUIController* foil = _configurator.Foil.Get();
    if (!art || !foil) return;
    art->UpdateLayersDisplayModifier(foil->GetEnable(), false, foil->GetActiveLayers());
    if (AppliesStrength()) art->SetFoilStrength(foil->GetFoilStrength());
}

void ArtToolManager::OnFoilUpdate() { ApplyFoil(); }

void ArtToolManager::OnDisplayUpdate() {
    Services::Cards::ArtworkDisplayerUI* art = _view.Art.Get();
    if (!art || !_configurator.Display) return;
    // The pointer passed on is never null, so with every toggle off the art receives an empty list
    // rather than no list.
    const auto layers = _configurator.Display->GetActiveLayers();
    art->EnableLayers(&layers);
}

// Called after a load and after each Next. An empty list means the walk is finished, and hiding
// Content takes the art and its buttons away together.
void ArtToolManager::DisplayNext() {
    if (_work.empty()) {
        if (_view.Content) _view.Content->SetActive(false);
        return;
    }
    const SpritePtr sprite = _work.front();
    const std::string ian = GetIanFromSpriteName(sprite->Name);
    // The base version does nothing, so in the centring tool the dot stays where the previous
    // artwork left it, and Next stores that position unless a click moves it.
    PlaceDot(ian);
    const bool foil = _configurator.Foil && _configurator.Foil->GetEnable();
    if (Services::Cards::ArtworkDisplayerUI* art = _view.Art.Get()) {
        _display.DisplayArtworkAwaitable(ian, art, true, foil, false, Skin(), sprite, true, {}, false).Forget();
    }
    // The panel keeps its settings from one artwork to the next, so both the foil and the visible
    // layers are applied again to the art just shown.
    ApplyFoil();
    OnDisplayUpdate();
}

std::vector<ArtToolManager::SpritePtr> CenterArtManager::GetAllSprites() const { return Platform::Resources::LoadAllSprites(ATLAS); }

Platform::Task<std::vector<ArtToolManager::SpritePtr>> CenterArtManager::LoadAsync(Platform::CancellationToken token) {
    auto reading = CenterArtFiles::LoadPivotsAsync(CenterArtFiles::PathOf(LOAD_PATH), token);
    // Save writes the whole map, so the earlier pivots have to be in memory before the first Next;
    // otherwise that save would drop them from the file.
    _pivots = co_await std::move(reading);
    // Checks once per frame until the asset service is ready. The loop does not test for
    // cancellation itself, so the token has to go into each frame wait.
    while (!_assets.IsReady()) {
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    // The list is not filtered by the loaded pivots: an artwork that already has one is shown
    // again, and Next overwrites its entry.
    co_return GetAllSprites();
}

void CenterArtManager::Store(const std::string& ian, Platform::Vector2 dot, Platform::Vector2 area) {
    _pivots[ian] = CenterArtRules::PivotOf(dot, area);
}

Platform::Task<bool> CenterArtManager::Save() {
    // Before Initialize there is no token source, so a default token stands in. The same holds for
    // the other tool's Save.
    return CenterArtFiles::SavePivotsAsync(CenterArtFiles::PathOf(PATH), _pivots, _life ? _life->Token() : Platform::CancellationToken{});
}

// Loads the groups one after another, so the sprites keep the order of GROUPS. A group's name is
// the prefix plus its suffix, for example "sprite-card-artworks-full-s1-1".
Platform::Task<std::vector<ArtToolManager::SpritePtr>> CardDisplayDataManager::GetAllSpritesAsync(Platform::CancellationToken token) {
    std::vector<SpritePtr> sprites;
    for (const auto group : GROUPS) {
        auto loading = _assets.GetGroupAsync<Platform::Sprite>(std::string(GROUP_PREFIX) + std::string(group), {}, token, true);
        auto loaded = co_await std::move(loading);
        for (auto& sprite : loaded) {
            // Null sprites are dropped here, which lets LoadAsync and DisplayNext read a sprite's
            // name without checking.
            if (sprite) sprites.push_back(std::move(sprite));
        }
    }
    co_return sprites;
}

Platform::Task<std::vector<ArtToolManager::SpritePtr>> CardDisplayDataManager::LoadAsync(Platform::CancellationToken token) {
    auto pivots = CenterArtFiles::LoadPivotsAsync(CenterArtFiles::PathOf(PATH), token);
    _oldPivots = co_await std::move(pivots);
    auto entries = CenterArtFiles::LoadDisplayDataAsync(CenterArtFiles::PathOf(PATH_DATA), token);
    _entries = co_await std::move(entries);
    while (!_assets.IsReady()) {
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    auto loading = GetAllSpritesAsync(token);
    auto sprites = co_await std::move(loading);
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (const auto& sprite : sprites) names.push_back(sprite->Name);
    // The names and the entries read from the file decide which artworks still go on the list, so
    // the entries must be loaded before this point.
    const auto kept = CenterArtRules::WorkList(names, _entries);
    std::vector<SpritePtr> work;
    size_t next = 0;
    // Turns the kept names back into sprites in a single pass, which relies on both lists having
    // the same order. For sprites A, B, C and kept names A, C, A matches, B is skipped and C
    // matches. Were the kept names C, A, the pass would find C and end without A. A second sprite
    // named A is taken only if A is also kept twice.
    for (const auto& sprite : sprites) {
        if (next < kept.size() && sprite->Name == kept[next]) {
            work.push_back(sprite);
            ++next;
        }
    }
    co_return work;
}

// The starting point comes from the older pivot file, not from _entries. The pivot is scaled to
// the current area size; an artwork without an old pivot leaves the dot unmoved.
void CardDisplayDataManager::PlaceDot(const std::string& ian) {
    const auto found = _oldPivots.find(ian);
    if (found == _oldPivots.end() || !_view.Dot) return;
    _view.Dot->SetAnchoredPosition(CenterArtRules::DotOf(found->second, _view.AreaSize()));
}

// Records the ticked foil layers even when the foil toggle itself is off, since GetActiveLayers
// does not look at it. Without a foil panel the entry gets no layers and a strength of 0.
void CardDisplayDataManager::Store(const std::string& ian, Platform::Vector2 dot, Platform::Vector2 area) {
    UI::FoilConfiguratorUIController* foil = _configurator.Foil.Get();
    std::vector<int32_t> layers;
    if (foil) {
        for (int layer : foil->GetActiveLayers()) layers.push_back(layer);
    }
    _entries[ian] = CenterArtRules::EntryOf(dot, area, std::move(layers), foil ? foil->GetFoilStrength() : 0.0f);
}

Platform::Task<bool> CardDisplayDataManager::Save() {
    return CenterArtFiles::SaveDisplayDataAsync(CenterArtFiles::PathOf(PATH_DATA), _entries,
                                                _life ? _life->Token() : Platform::CancellationToken{});
}

void CardDisplayDataManager::Subscribe() {
    _subscriptions.Add(_view.ResetEvent().Subscribe([this](const Platform::Unit&) { ClearFoilData(); }));
}

void CardDisplayDataManager::ClearFoilData() {
    // Ignored before Initialize, and while loading, because a load replaces _entries with the
    // file's content and would undo the clearing.
    if (!_life || _loading) return;
    ResetAsync(_life->Token()).Forget();
}

Platform::Task<> CardDisplayDataManager::ResetAsync(Platform::CancellationToken token) {
    CenterArtRules::ClearFoilData(_entries);
    // Polling leaves the task in _lastSave, where LastSave still exposes it to callers.
    _lastSave = Save();
    // Loading again reads the file: it must hold the reset map first.
    while (!_lastSave.IsCompleted()) {
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    auto loading = RunLoadingAsync(token);
    co_await std::move(loading);
}

namespace {

using E = Scenes::Context::OverlayElements;

Platform::Toggle& ArtToolToggle(std::string name, Platform::Transform& parent, Platform::Vector2 position, bool on) {
    Platform::RectTransform& box = E::Box(name, parent, position, {150, 36});
    E::Paint(box, Platform::Color(0.25f, 0.25f, 0.3f, 1.0f));
    E::Label("Label", box, {0, 0}, {150, 36}, 18, Platform::Color::White()).SetText(name);
    auto& toggle = box.GetGameObject().AddComponent<Platform::Toggle>();
    // Sets the starting state without raising a change event; the manager reads the toggles itself
    // when it shows the first artwork.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

// Content holds the art and the buttons, while the spinner and the configuration panel hang
// directly on the canvas, so hiding Content during a load leaves them visible. Without a reset
// button its handle stays unset, and the view's Start skips it.
template <class View>
void BuildArtToolScene(Platform::SceneBuildContext& context, bool withReset) {
    Platform::RectTransform& canvas = E::CanvasRoot(context, "ArtToolCanvas", 0);
    E::ScaleWithScreen(canvas);
    auto& view = canvas.GetGameObject().AddComponent<View>();

    Platform::RectTransform& content = E::Stretch("Content", canvas);
    // Made once for each view type and kept until the program ends, so it outlives every scene
    // built with it.
    static const Services::Cards::CardViewSettings ART_SETTINGS = [] {
        Services::Cards::CardViewSettings made;
        made.TransparentSprite = Services::Cards::CardViewSettings::MakeTransparentSprite();
        return made;
    }();
    // The art area: clicks on it place the dot, counted from its lower-left corner.
    Platform::RectTransform& area = E::Box("ArtArea", content, {-200, 40}, {400, 600});
    view.Art = Services::Cards::CardViewTemplates::BuildArtworkDisplayerUI("Art", area, {0, 0}, {400, 600}, {520, 700}, ART_SETTINGS);
    // Over the art, which takes drags of its own.
    Platform::RectTransform& clickArea = E::Stretch("ClickArea", area);
    // Gives the click area an image for pointer hits to land on, with an alpha of 0.01 so that the
    // art below stays visible.
    E::Paint(clickArea, Platform::Color(0, 0, 0, 0.01f));
    auto& clickable = clickArea.GetGameObject().AddComponent<Core::UI::Clickable>();
    clickable.DisableLongClick = true;
    view.Clickable = clickable;
    Platform::RectTransform& dot = E::Box("Dot", clickArea, {0, 0}, {16, 16});
    // With both anchors at (0, 0) the anchored position counts from the area's lower-left corner,
    // so (200, 300) starts the dot in the middle of the 400 by 600 area.
    dot.SetAnchorMin({0, 0});
    dot.SetAnchorMax({0, 0});
    dot.SetAnchoredPosition({200, 300});
    E::Paint(dot, Platform::Color(1.0f, 0.2f, 0.2f, 1.0f));
    // The dot never takes the clicks meant for the area under it.
    if (auto* paint = dot.GetGameObject().GetComponent<Platform::Image>()) paint->SetRaycastTarget(false);
    view.Dot = dot;

    Platform::RectTransform& next = E::Box("NextButton", content, {420, -420}, {200, 60});
    E::Paint(next, Platform::Color(0.2f, 0.5f, 0.3f, 1.0f));
    E::Label("Label", next, {0, 0}, {200, 60}, 24, Platform::Color::White()).SetText("Next");
    view.NextButton = next.GetGameObject().AddComponent<Platform::Button>();
    if (withReset) {
        Platform::RectTransform& reset = E::Box("ResetButton", content, {640, -420}, {200, 60});
        E::Paint(reset, Platform::Color(0.5f, 0.25f, 0.2f, 1.0f));
        E::Label("Label", reset, {0, 0}, {200, 60}, 24, Platform::Color::White()).SetText("Reset");
        view.ResetButton = reset.GetGameObject().AddComponent<Platform::Button>();
    }
    view.Content = content.GetGameObject();
    Platform::RectTransform& spinner = E::Box("LoadingSpinner", canvas, {0, 0}, {80, 80});
    E::Paint(spinner, Platform::Color(0.8f, 0.8f, 0.8f, 1.0f));
    view.LoadingSpinner = spinner.GetGameObject();

    // The configuration panel: the layers shown, then the foil and its layers and strength.
    Platform::RectTransform& panel = E::Box("Configurator", canvas, {520, 150}, {360, 520});
    auto& configurator = panel.GetGameObject().AddComponent<UI::ConfiguratorUIController>();
    Platform::RectTransform& displayPanel = E::Box("Display", panel, {-90, 120}, {170, 200});
    auto& display = displayPanel.GetGameObject().AddComponent<UI::DisplayConfiguratorUIController>();
    Platform::RectTransform& foilPanel = E::Box("Foil", panel, {90, 60}, {170, 320});
    auto& foil = foilPanel.GetGameObject().AddComponent<UI::FoilConfiguratorUIController>();
    for (int i = 0; i < 4; ++i) {
        // The display rows sit at 75, 30, -15 and -60. The foil rows are 45 lower, at 30, -15, -60
        // and -105, which leaves room for the foil toggle above them at 120 and the slider below
        // at -140.
        const float y = 75.0f - 45.0f * static_cast<float>(i);
        display.Layers[static_cast<size_t>(i)] = ArtToolToggle("Layer" + std::to_string(i), displayPanel, {0, y}, true);
        foil.Layers[static_cast<size_t>(i)] = ArtToolToggle("Foil" + std::to_string(i), foilPanel, {0, y - 45.0f}, false);
    }
    foil.Enable = ArtToolToggle("FoilOn", foilPanel, {0, 120}, false);
    Platform::RectTransform& strength = E::Box("Strength", foilPanel, {0, -140}, {150, 24});
    E::Paint(strength, Platform::Color(0.4f, 0.4f, 0.45f, 1.0f));
    auto& slider = strength.GetGameObject().AddComponent<Platform::Slider>();
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    // Strength runs from 0 to 1 and starts at full, so an entry stored without touching the slider
    // gets 1.
    slider.SetValueWithoutNotify(1.0f);
    foil.Strength = slider;
    configurator.Display = display;
    configurator.Foil = foil;

    // The lambda refers to components of this scene, so it has to run while they exist. Each
    // manager asks for its own view type, so the view bound here and the manager chosen below must
    // belong together.
    context.SetInstaller([&view, &configurator](Platform::DiContainer& container) {
        container.Bind<View>().FromInstance(view);
        container.Bind<UI::ConfiguratorUIController>().FromInstance(configurator);
        if constexpr (std::is_same_v<View, UI::CenterArtUIController>) {
            // NonLazy creates the manager although nothing asks for it, and binding its interfaces
            // lets the container call Initialize and Dispose.
            container.BindInterfacesAndSelfTo<CenterArtManager>().AsSingle().NonLazy();
        } else {
            container.BindInterfacesAndSelfTo<CardDisplayDataManager>().AsSingle().NonLazy();
        }
    });
}

}  // namespace

// A name is returned only if the scene was unknown and its registration succeeded, so calling this
// again after both succeeded gives an empty list. The two scenes are handled independently: one
// failing does not stop the other.
std::vector<std::string_view> ArtToolScenes::Register(Platform::SceneManager& scenes) {
    std::vector<std::string_view> registered;
    if (!scenes.IsRegistered(CENTER_ART) &&
        scenes.Register(std::string(CENTER_ART_PATH),
                        [](Platform::SceneBuildContext& context) { BuildArtToolScene<UI::CenterArtUIController>(context, false); }))
        registered.push_back(CENTER_ART);
    if (!scenes.IsRegistered(CARD_DISPLAY_DATA) &&
        scenes.Register(std::string(CARD_DISPLAY_DATA_PATH), [](Platform::SceneBuildContext& context) {
            BuildArtToolScene<CardDisplay::CardDisplayDataUIController>(context, true);
        }))
        registered.push_back(CARD_DISPLAY_DATA);
    return registered;
}

}  // namespace VMR::Core::Tools::CenterArt
