/*
 * Gathers the sprites, materials and videos of a card and hands them to the displayer that shows
 * it. DisplayCardAsync loads the sprites and then takes the artwork path, DisplayArtworkAsync;
 * DisplayArtworkAwaitable enters that path with a cancellation source kept per surface, so a new
 * display there cancels the one before it. The path puts up the static picture, sets the depth a
 * frame later and, for the animation level skins, prepares, binds, fades in and plays a video.
 * Until Initialize has read the data file, artwork gets default pivots and foil data. Displayers
 * are plain pointers, so handles and tokens are tested again after waits.
 */
#include "cards/DisplayCardsService.h"

#include <algorithm>
#include <filesystem>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CardModel.h"
#include "cards/display/ArtworkDisplayerConsts.h"
#include "cards/display/IArtDisplayer.h"
#include "cards/display/ICardDisplayer.h"
#include "cards/display/MyVideoRenderer.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "shell/assets/AccountAssetsService.h"
#include "systems/device/QualitySystem.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/Easing.h"
#include "utils/FileUtils.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Cards {

using namespace Platform;
using Consts = ArtworkDisplayerConsts;
using DTO::TcgCommon::CardType;
using DTO::TcgCommon::ECardSkin;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

float Flag(bool value) { return value ? 1.0f : 0.0f; }

// Keeps a missing list and an empty one apart: nullopt stays nullopt, while an empty list becomes
// an empty vector.
std::optional<std::vector<int>> LayersOf(const std::optional<std::vector<int32_t>>& layers) {
    if (!layers) return std::nullopt;
    return std::vector<int>(layers->begin(), layers->end());
}

std::string ReadOnlyFile(std::string_view name) {
    return (std::filesystem::path(Application::ReadOnlyDataPath()) / std::string(name)).string();
}

}  // namespace

// The element a display plays its videos on, with the material it gives a UI video image.
struct DisplayCardsService::VideoSurface {
    MyVideoRenderer Renderer;
    // The displayer's surface, held as a handle so that the video coroutines can tell after a wait
    // whether it still exists.
    Handle<Object> Display;
    // Set for UI surfaces. Bind gives the image a copy of it, so the flags set here reach both
    // intro and loop, while weights set on one video's material leave the other's alone.
    std::shared_ptr<Material> Working;
    bool IsFoil = false;
    bool IsGreyscale = false;

    // The material the video is drawn with once bound.
    Material* Drawn() const {
        // Looked up afresh on each call, because Bind replaces the UI image's material and a
        // pointer taken earlier goes stale.
        if (auto* image = Renderer.VideoRendererUI.Get()) return image->GetMaterial();
        if (auto* renderer = Renderer.VideoRendererGame.Get()) return renderer->GetMaterial().get();
        return nullptr;
    }
};

// The collaborators are kept as plain pointers and not owned, so they have to outlive the service.
DisplayCardsService::DisplayCardsService(Duel::IDuelStatus& duel, Addressables::GlobalCardExtrasService& extras,
                                         Addressables::AccountAssetsService& account, Addressables::MaterialsExtrasLibrary& materials,
                                         Systems::Video::VideosSystem& videos, Systems::Device::QualitySystem& quality,
                                         Video::VideosLibrary& lib)
    : _duel(&duel), _extras(&extras), _account(&account), _materials(&materials), _videos(&videos), _quality(&quality), _lib(&lib),
      _path(ReadOnlyFile(PIVOT_FILE)), _pathData(ReadOnlyFile(DATA_FILE)) {}

// Without collaborators the null tests in the methods below take over: DisplayArtworkAsync still
// shows art handed to it but plays no video, and GetCardSpritesAsync returns empty sprites.
DisplayCardsService::DisplayCardsService(NoCollaborators) {}

DisplayCardsService::~DisplayCardsService() {
    EndLifetime();
    Dispose();
}

// Returns before the data is read. Until then GetArtDisplayData answers with the defaults, and the
// token lets Dispose stop the read.
void DisplayCardsService::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    InitializeAsync(_lifeToken->Token()).Forget();
}

Task<> DisplayCardsService::InitializeAsync(CancellationToken token) {
    std::optional<Utils::OrderedMap<CardDisplayData>> mapping;
    try {
        auto read = Utils::FileUtils::ReadAndParseAsync<std::optional<Utils::OrderedMap<CardDisplayData>>>(_pathData, false, token);
        mapping = co_await read;
    } catch (const OperationCanceledException&) {
        mapping.reset();
    }
    // A cancelled read and one that yields nothing end the same way: the error is logged and an
    // empty map installed, so later lookups fall through to the defaults.
    if (!mapping) {
        _log.Error("Error when loading card display data !");
        mapping.emplace();
    }
    _artDataMapping = std::move(mapping);
}

void DisplayCardsService::Dispose() {
    // Cancelling comes before the entries are dropped: a running display holds just a token and
    // learns through it that it should stop.
    for (auto& display : _tokenDisplayers) CancellationTokenSourceExtensions::CancelAndDispose(display.Source);
    _tokenDisplayers.clear();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

// Returns a copy, so the caller can keep the data across waits even if the mapping is replaced
// meanwhile. An unknown card and a mapping not yet loaded both give the defaults.
CardDisplayData DisplayCardsService::GetArtDisplayData(std::string_view ian) const {
    if (_artDataMapping) {
        if (const auto* found = _artDataMapping->Find(ian)) return *found;
    }
    return CardDisplayData::Defaults();
}

// These are the library's shared materials, not copies. Whoever wants to set values on one has to
// copy it first, or the change shows on other cards drawn with it. Without a library they stay
// null.
DisplayCardsService::CardMaterials DisplayCardsService::GetCardMaterials() const {
    CardMaterials materials;
    if (!_materials) return materials;
    materials.SpriteDefault = _materials->SpriteDefault;
    materials.GreyscaleMaterial = _materials->Greyscale;
    materials.FoilMaterialUI = _materials->FoilInUI;
    materials.FoilMaterialGame = _materials->FoilInGame;
    materials.ParallaxMaterial = _materials->AtlasMaterial;
    materials.Card3DMaterial = _materials->Card3DMaterial;
    materials.Card3DTransparentMaterial = _materials->Card3DTransparentMaterial;
    return materials;
}

// The display type decides which sprites are filled in; the others keep their empty state, so a
// displayer must cope with unset ones. A null model gives an empty set.
Task<DisplayCardsService::CardSprites> DisplayCardsService::GetCardSpritesAsync(CardModelPtr model, CardDisplayerType type, bool isFull,
                                                                                bool, CancellationToken token) {
    CardSprites sprites;
    if (!model || !_extras) co_return sprites;
    const auto& extras = *_extras;
    const std::string ian = model->IAN.value_or("");
    const auto element = model->Element;
    const auto rarity = model->Rarity;
    // Captures by reference, so its task has to finish while this function's frame is alive. The
    // cases below keep to that by awaiting it at once.
    auto avatarAsync = [&]() -> Task<SpritePtr> {
        if (!_account) co_return nullptr;
        auto load = _account->GetAvatarAsync(ian, token);
        co_return co_await load;
    };
    switch (type) {
        case CardDisplayerType::Square: {
            auto avatar = avatarAsync();
            sprites.ArtworkSprite = co_await avatar;
            sprites.BorderSprite = extras.GetFrameBorderSprite(element);
            sprites.ElementSprite = extras.GetElementIconSprite(element);
            sprites.BlockchainStateSprite = extras.GetAnimationLevelSprite(model->BlockchainState);
            sprites.PowerBackgroundSprite = extras.GetPowerBackgroundSprite(element);
            sprites.RaritySprite = extras.GetRaritySprite(rarity);
            sprites.GradeSprite = extras.GetGradeSprite(model->Grade);
            sprites.GradeContainerSprite = extras.GetGradeContainerSprite(element);
            sprites.RunesSprites = extras.GetRunesSprites(model->Runes.get());
            sprites.RunesContainerSprite = extras.GetRunesContainerSprites(element);
            break;
        }
        case CardDisplayerType::Rect: {
            auto avatar = avatarAsync();
            sprites.ArtworkSprite = co_await avatar;
            sprites.BorderSprite = extras.GetRectBorderSprite(rarity);
            sprites.ElementSprite = extras.GetElementIconSprite(element);
            break;
        }
        case CardDisplayerType::Card: {
            // The full picture has to be loaded and waited for, while the small one is returned
            // directly.
            if (isFull) {
                auto full = _extras->GetFullArtworkSpriteAsync(ian, token, true);
                sprites.ArtworkSprite = co_await full;
            } else {
                sprites.ArtworkSprite = extras.GetSmallArtworkSprite(ian);
            }
            sprites.BorderSprite = extras.GetBorderSprite(element, model->Type == CardType::FIELD);
            sprites.ElementSprite = extras.GetElementIconSprite(element);
            sprites.FactionSprite = extras.GetFactionIconSprite(model->Faction);
            // Despite the shared function name, the gem goes by rarity and faction, while
            // GradeSprite below goes by the model's own grade.
            sprites.GemSprite = extras.GetGradeSprite(std::optional(rarity), model->Faction);
            sprites.BlockchainStateSprite = extras.GetAnimationLevelSprite(model->BlockchainState);
            sprites.RaritySprite = extras.GetRaritySprite(rarity);
            sprites.GradeSprite = extras.GetGradeSprite(model->Grade);
            sprites.GradeContainerSprite = extras.GetGradeContainerSprite(element);
            sprites.RunesSprites = extras.GetRunesSprites(model->Runes.get());
            sprites.RunesContainerSprite = extras.GetRunesContainerSprites(element);
            sprites.TitleContainer = extras.GetTitleContainerSprites(element);
            break;
        }
        case CardDisplayerType::Product:
            sprites.ArtworkSprite = extras.GetSmallArtworkSprite(ian);
            sprites.GemSprite = extras.GetGradeSprite(std::optional(rarity), model->Faction);
            break;
        case CardDisplayerType::NewCard: {
            auto avatar = avatarAsync();
            sprites.ArtworkSprite = co_await avatar;
            sprites.BorderSprite = extras.GetCardFrame(rarity);
            sprites.ElementSprite = extras.GetElementIconSprite(element);
            // Chosen by rarity here, whereas the square display chooses its power background by
            // element.
            sprites.PowerBackgroundSprite = extras.GetPowerBackgroundSprite(rarity);
            sprites.RunesSprites = extras.GetRunesSprites(model->Runes.get());
            sprites.RunesContainerSprite = extras.GetRunesContainerSprites(element);
            break;
        }
        // 3D displays, and types not listed above, get no sprites from here.
        case CardDisplayerType::ThreeD:
        default:
            break;
    }
    co_return sprites;
}

// Shows a whole card in stages: optional skeleton, sprites, artwork, then the model's data. The
// overrides win over the model's own foil, greyscale and skin values when they are set.
Task<> DisplayCardsService::DisplayCardAsync(CardModelPtr model, ICardDisplayer* displayer, bool isFull, CancellationToken token,
                                             std::optional<bool> foilOverride, std::optional<bool> greyscaleOverride,
                                             std::optional<Skin> skinOverride, bool displaySkeletonFirst, bool awaitArtDisplay,
                                             Progress lazyDownloadProgressCallback, bool checkVideoSettings, bool isBorderOverwritten) {
    if (!model || !displayer) co_return;
    // The view may go while its sprites load; it is only touched again while it lives.
    const Handle<Object> view(&displayer->DisplayerObject());
    // Comes before the first wait, so the view has something to show while the sprites load.
    if (displaySkeletonFirst) displayer->DisplaySkeleton();
    const bool foil = foilOverride.value_or(model->IsFoil);
    // A card without an owner is grey unless the override says otherwise: a missing or empty
    // OwnerUuid gives true, a filled one false.
    const bool greyscale = greyscaleOverride.value_or(!model->OwnerUuid || model->OwnerUuid->empty());
    const Skin skin = skinOverride.value_or(model->Skin);

    auto load = GetCardSpritesAsync(model, displayer->Type(), isFull, isBorderOverwritten, token);
    CardSprites sprites = co_await load;
    const CardMaterials materials = GetCardMaterials();
    // displayer is a plain pointer and may dangle after the load, so the handle is asked before it
    // is used again.
    if (token.IsCancellationRequested() || !view) co_return;

    if (auto* art = displayer->ArtDisplayer()) {
        // With nullptr as art, DisplayArtworkAsync fetches the picture by the card's IAN itself.
        // It runs on the caller's token and gets no entry in _tokenDisplayers, so a later
        // DisplayArtworkAwaitable on this surface does not cancel it.
        auto display = DisplayArtworkAsync(model->IAN.value_or(""), art, isFull, foil, greyscale, skin, nullptr, true,
                                           lazyDownloadProgressCallback, checkVideoSettings, token);
        // Waiting includes the video: for ANIMATION_LEVEL_3 the model is then filled in after the
        // intro has ended. Otherwise DisplayModel follows without waiting for the artwork.
        if (awaitArtDisplay) {
            co_await display;
        } else {
            display.Forget();
        }
    }
    // Tested again because the artwork may have taken many frames. The sprites are a local of this
    // coroutine, so the displayer may use that pointer during the call but must not keep it.
    if (!token.IsCancellationRequested() && view) displayer->DisplayModel(model, &sprites, materials, foil, greyscale);
}

// The result points into _tokenDisplayers, so it must not be kept across adding or removing
// entries.
DisplayCardsService::SurfaceDisplay* DisplayCardsService::FindDisplay(Object* surface) {
    for (auto& display : _tokenDisplayers)
        if (display.Surface.Get() == surface) return &display;
    return nullptr;
}

// Cancels first and erases second, as the source is out of reach once its entry is gone. Also
// thins out the watched video elements, which would otherwise pile up as views come and go.
void DisplayCardsService::DropGoneSurfaces() {
    for (auto& display : _tokenDisplayers)
        if (!display.Surface) CancellationTokenSourceExtensions::CancelAndDispose(display.Source);
    std::erase_if(_tokenDisplayers, [](const SurfaceDisplay& display) { return !display.Surface; });
    std::erase_if(_watchedVideoElements, [](const Handle<Object>& element) { return !element; });
}

void DisplayCardsService::RemoveDisplay(const Handle<Object>& surface) {
    std::erase_if(_tokenDisplayers, [&](SurfaceDisplay& display) {
        if (!(display.Surface == surface)) return false;
        // Disposed without being cancelled: EndDisplay comes here when the display has done its
        // work, so there is nothing left to stop.
        if (display.Source) display.Source->Dispose();
        return true;
    });
}

void DisplayCardsService::EndDisplay(const Handle<Object>& surface, const CancellationToken& token) {
    // Only the display that owns the entry ends it: one started by DisplayCardAsync on the same surface
    // must not take away the cancellation of the display DisplayArtworkAwaitable started there.
    auto* own = FindDisplay(surface.Get());
    // A newer display on the surface puts its own source into the same entry. The older flow's
    // token then no longer matches, and the newer entry stays.
    if (own && own->Source && !own->Source->IsDisposed() && own->Source->Token() == token) RemoveDisplay(surface);
}

// Entries of destroyed surfaces linger until the next DropGoneSurfaces, so the list's size can be
// too high: three entries with one surface gone count as 2.
size_t DisplayCardsService::PendingDisplays() const {
    return static_cast<size_t>(std::count_if(_tokenDisplayers.begin(), _tokenDisplayers.end(),
                                             [](const SurfaceDisplay& display) { return display.Surface.IsAlive(); }));
}

// Not a coroutine itself: the earlier display is cancelled and the new entry stored during the
// call, before the caller awaits the returned task. A blank ian or null displayer changes nothing
// and returns an empty task.
Task<> DisplayCardsService::DisplayArtworkAwaitable(std::string ian, IArtDisplayer* displayer, bool isFull, bool isFoil, bool isGreyscale,
                                                    Skin skin, SpritePtr art, bool releaseVideosAtSceneChange,
                                                    Progress lazyDownloadProgressCallback, bool checkVideoSettings) {
    if (Utils::StringUtils::IsBlank(ian) || !displayer) return Task<>();
    // Has to precede FindDisplay, whose pointer into the list might not survive the erasing.
    DropGoneSurfaces();
    Object* surface = displayer->SurfaceObject();
    SurfaceDisplay* display = FindDisplay(surface);
    if (display) CancellationTokenSourceExtensions::CancelAndDispose(display->Source);

    const MyVideoRenderer video = displayer->GetVideoRenderer();
    CancellationToken destroyed;
    if (auto* image = video.VideoRendererUI.Get()) {
        destroyed = image->DestroyCancellationToken();
    } else if (auto* renderer = video.VideoRendererGame.Get()) {
        destroyed = renderer->DestroyCancellationToken();
    }
    // Linked to the destruction of the element the video plays on, so the display ends either when
    // that element goes or when a later call cancels the source.
    auto source = CancellationTokenSource::CreateLinkedTokenSource({destroyed});
    const CancellationToken token = source->Token();
    // Reusing the entry keeps the list at one entry per surface, which FindDisplay relies on when
    // it returns the first match.
    if (display) {
        display->Source = std::move(source);
    } else {
        _tokenDisplayers.push_back(SurfaceDisplay{Handle<Object>(surface), std::move(source)});
    }
    return DisplayArtworkAsync(std::move(ian), displayer, isFull, isFoil, isGreyscale, skin, std::move(art), releaseVideosAtSceneChange,
                               std::move(lazyDownloadProgressCallback), checkVideoSettings, token);
}

Task<> DisplayCardsService::DisplayArtworkAsync(std::string ian, IArtDisplayer* displayer, bool isFull, bool isFoil, bool isGreyscale,
                                                Skin skin, SpritePtr art, bool releaseVideosAtSceneChange,
                                                Progress lazyDownloadProgressCallback, bool checkVideoSettings, CancellationToken token) {
    if (!displayer) co_return;
    // Taken before the first wait: afterwards this handle, not the plain displayer pointer, tells
    // whether the displayer may still be used.
    const Handle<Object> surfaceHandle(displayer->SurfaceObject());
    // Art given by the caller is shown as it is; a lookup happens just when there is none.
    if (!art && _extras) {
        if (isFull) {
            auto full = _extras->GetFullArtworkSpriteAsync(ian, token, true);
            art = co_await full;
        } else {
            art = _extras->GetSmallArtworkSprite(ian);
        }
    }
    if (!surfaceHandle) co_return;

    // Shared, because the video coroutines and the fade's callback hold on to it as well.
    auto surface = std::make_shared<VideoSurface>();
    surface->Renderer = displayer->GetVideoRenderer();
    surface->Display = surfaceHandle;
    surface->IsFoil = isFoil;
    surface->IsGreyscale = isGreyscale;
    if (surface->Renderer.IsRendererUI()) {
        const auto parallax = GetCardMaterials().ParallaxMaterial;
        // A copy of its own, since the floats set next would otherwise change the shared parallax
        // material.
        surface->Working = parallax ? parallax->Copy() : Material::Create();
        surface->Working->SetFloat(Consts::GREYSCALE_FACTOR, Flag(isGreyscale));
        surface->Working->SetFloat(Consts::FOIL_ON, Flag(isFoil));
    }

    const CardDisplayData data = GetArtDisplayData(ian);
    displayer->SetPivot({data.PivotX, data.PivotY});
    displayer->DisplayLayerArt(art);
    displayer->UpdateLayersDisplayModifier(isFoil, isGreyscale, LayersOf(data.FoilLayers));
    displayer->SetFoilStrength(data.FoilStrength);

    // The static artwork shows this frame; depth and videos follow on the next.
    co_await NextFrame(token);
    // The view may have been destroyed during that frame, and the displayer is used again right
    // below.
    if (!surfaceHandle) co_return;

    if (auto* image = surface->Renderer.VideoRendererUI.Get()) {
        // A surface reused for another card may still have the earlier card's video bound, so that
        // goes before anything new is set up.
        if (_videos) _videos->Unbind(static_cast<const RawImage*>(image));
        displayer->ActivateParralaxeDepth(skin == ECardSkin::PARALLAX, 200, 50.0f, 1.35f, 0.1f);
    } else {
        if (auto* renderer = surface->Renderer.VideoRendererGame.Get(); renderer && _videos)
            _videos->Unbind(static_cast<const Renderer*>(renderer));
        // The duel's cards stay flat: their depth would fight the board's.
        const bool inDuel = _duel && _duel->IsDuelInitialized();
        displayer->ActivateParralaxeDepth(skin == ECardSkin::PARALLAX && !inDuel, 4, 1.0f, 1.35f, 0.1f);
    }
    // The video element stays off until a video is bound, which leaves the static artwork in view
    // meanwhile. A 3D renderer is not switched off here.
    if (!surface->Renderer.IsRenderer3D()) surface->Renderer.SetActive(false);

    // With checkVideoSettings false the player's quality setting is ignored. With it true, a
    // missing quality system counts as videos off.
    const bool allowed = !checkVideoSettings || (_quality && _quality->ShowCardVideos());
    const bool hasVideoSurface = surface->Renderer.IsRendererUI() || surface->Renderer.VideoRendererGame.Get() != nullptr;
    if (!allowed || !_videos || !_lib || !hasVideoSurface ||
        (skin != ECardSkin::ANIMATION_LEVEL_1 && skin != ECardSkin::ANIMATION_LEVEL_2 && skin != ECardSkin::ANIMATION_LEVEL_3)) {
        // The static artwork is the final result here, so the surface's entry can go and
        // PendingDisplays no longer counts it.
        EndDisplay(surfaceHandle, token);
        co_return;
    }

    // The video element may go before its video ends: it leaves the video system then.
    Object* element = surface->Renderer.VideoRendererUI.Get() ? static_cast<Object*>(surface->Renderer.VideoRendererUI.Get())
                                                              : static_cast<Object*>(surface->Renderer.VideoRendererGame.Get());
    // The same element may show many cards but is watched once. Without this test, each animated
    // display would add one more destroy subscription to it.
    if (std::none_of(_watchedVideoElements.begin(), _watchedVideoElements.end(),
                     [element](const Handle<Object>& watched) { return watched.Get() == element; })) {
        _watchedVideoElements.emplace_back(element);
        auto* image = surface->Renderer.VideoRendererUI.Get();
        auto* renderer = surface->Renderer.VideoRendererGame.Get();
        auto* videos = _videos;
        element->OnDestroyAsObservable().Subscribe(Platform::WhileAlive(*this, [videos, image, renderer](Unit) {
            if (image) {
                videos->Unbind(static_cast<const RawImage*>(image));
            } else if (renderer) {
                videos->Unbind(static_cast<const Renderer*>(renderer));
            }
        }));
    }

    // Level 3 is the level 2 loop with an intro in front: the key for 3 plays once, then the key
    // for 2 repeats. Levels 1 and 2 go straight to the loop of their own number.
    if (skin == ECardSkin::ANIMATION_LEVEL_3) {
        auto flow = PlayIntroThenLoopAsync(surface, _lib->GetCardVideoKey(ian, 3, isFull), _lib->GetCardVideoKey(ian, 2, isFull),
                                           releaseVideosAtSceneChange, std::move(lazyDownloadProgressCallback), token);
        co_await flow;
    } else {
        const int level = skin == ECardSkin::ANIMATION_LEVEL_1 ? 1 : 2;
        auto flow = PlayLoopAsync(surface, _lib->GetCardVideoKey(ian, level, isFull), releaseVideosAtSceneChange,
                                  std::move(lazyDownloadProgressCallback), token);
        co_await flow;
    }
}

// Turns cancellation into false, the same answer as a failed preparation. Callers have to look at
// the token to tell the two apart, since a cancelled display also clears its keys.
Task<bool> DisplayCardsService::PrepareAsync(std::string key, bool isLooping, bool releaseVideosAtSceneChange, Progress progress,
                                             CancellationToken token) {
    try {
        auto prepare = _videos->PrepareAsync(key, isLooping, 0.0f, 0.0f, false, true, releaseVideosAtSceneChange, true, std::move(progress),
                                             token);
        co_return co_await prepare;
    } catch (const OperationCanceledException&) {
        co_return false;
    }
}

// Attaches a prepared video to the surface's element and sets the foil and greyscale weights.
// Playback is left to the caller.
void DisplayCardsService::Bind(VideoSurface& surface, const std::string& key) {
    Material* material = nullptr;
    if (auto* image = surface.Renderer.VideoRendererUI.Get()) {
        _videos->Bind(key, image, Systems::Video::VideoBindParams{}, nullptr);
        // Must come before the weights are set: they belong on the material the image ends up
        // with, not on the one it had before.
        image->SetMaterial(surface.Working ? surface.Working->Copy() : Material::Create());
        material = image->GetMaterial();
    } else if (auto* renderer = surface.Renderer.VideoRendererGame.Get()) {
        _videos->Bind(key, renderer, Systems::Video::VideoBindParams{});
        material = renderer->GetMaterial().get();
    }
    if (!material) return;
    material->SetFloat(Consts::FOIL_WEIGHT, Flag(surface.IsFoil));
    material->SetFloat(Consts::GREYSCALE_WEIGHT, Flag(surface.IsGreyscale));
}

// Raises the element's alpha from 0 to 1 over VIDEO_FADE_SECONDS. A cancelled fade returns
// normally with the alpha where it stopped; if the exception went through, the callers would skip
// clearing their videos.
Task<> DisplayCardsService::FadeInAsync(std::shared_ptr<VideoSurface> surface, CancellationToken token) {
    Utils::Interpolation::Progress progress = [surface](float alpha) { surface->Renderer.SetAlpha(alpha); };
    auto fade = Utils::Interpolation::Async(std::move(progress), 0.0f, 1.0f, VIDEO_FADE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic,
                                            token);
    try {
        co_await fade;
    } catch (const OperationCanceledException&) {
        // The caller looks at the token itself.
    }
}

Task<> DisplayCardsService::PlayLoopAsync(std::shared_ptr<VideoSurface> surface, std::string key, bool releaseVideosAtSceneChange,
                                          Progress progress, CancellationToken token) {
    // A video that is already prepared is used at once, and the progress callback then hears
    // nothing.
    if (!_videos->IsReady(key)) {
        auto prepare = PrepareAsync(key, true, releaseVideosAtSceneChange, std::move(progress), token);
        const bool prepared = co_await prepare;
        // A real failure leaves the element hidden and the static artwork in view. Cancellation
        // also gives false, but falls through to the next test so that the key gets cleared.
        if (!prepared && !token.IsCancellationRequested()) {
            surface->Renderer.SetActive(false);
            co_return;
        }
    }
    if (token.IsCancellationRequested() || !surface->Display) {
        _videos->TryClear(key);
        co_return;
    }
    Bind(*surface, key);
    surface->Renderer.SetActive(true);
    auto fade = FadeInAsync(surface, token);
    co_await fade;
    // Needed again although the fade returned normally, as FadeInAsync does that on cancellation
    // too.
    if (token.IsCancellationRequested() || !surface->Display) {
        _videos->TryClear(key);
        co_return;
    }
    // Playback starts after the fade, so the opening of the video is not spent while it is still
    // half transparent.
    _videos->Play(key);
    // The token has nothing left to stop, so the entry is released unless a newer display has
    // taken it over.
    EndDisplay(surface->Display, token);
}

// Plays the intro once and then hands the same element over to the loop. Both videos are prepared
// before the intro appears, so no loading gap falls between them.
Task<> DisplayCardsService::PlayIntroThenLoopAsync(std::shared_ptr<VideoSurface> surface, std::string introKey, std::string loopKey,
                                                   bool releaseVideosAtSceneChange, Progress progress, CancellationToken token) {
    auto prepareOrReset = [&](const std::string& key, bool looping) -> Task<bool> {
        // A prepared player may have been used by an earlier display, so it is reset instead of
        // loaded again.
        if (_videos->IsReady(key)) {
            _videos->ResetPlayer(key);
            return Task<bool>::FromResult(true);
        }
        // progress is copied, not moved, because the intro and the loop may both need it; the
        // callback can therefore hear from two preparations.
        return PrepareAsync(key, looping, releaseVideosAtSceneChange, progress, token);
    };
    auto intro = prepareOrReset(introKey, false);
    auto loop = prepareOrReset(loopKey, true);
    const bool introPrepared = co_await intro;
    const bool loopPrepared = co_await loop;
    auto clearBoth = [&] {
        _videos->TryClear(introKey);
        _videos->TryClear(loopKey);
    };
    // One failure is enough to give up: with the intro ready and the loop failed, the element is
    // hidden and the static artwork stays.
    if ((!introPrepared || !loopPrepared) && !token.IsCancellationRequested()) {
        surface->Renderer.SetActive(false);
        co_return;
    }
    // This flow asked for both videos, so both keys are cleared when it is cut short.
    if (token.IsCancellationRequested() || !surface->Display) {
        clearBoth();
        co_return;
    }
    Bind(*surface, introKey);
    surface->Renderer.SetActive(true);
    auto fade = FadeInAsync(surface, token);
    co_await fade;
    if (token.IsCancellationRequested() || !surface->Display) {
        clearBoth();
        co_return;
    }
    _videos->Play(introKey);
    auto* videos = _videos;
    // WaitUntil gets no token, so the condition has to test it as well; otherwise a cancelled
    // display would wait on until the intro stopped.
    auto introEnds = WaitUntil([videos, introKey, token] { return !videos->IsPlaying(introKey) || token.IsCancellationRequested(); });
    co_await introEnds;
    if (token.IsCancellationRequested() || !surface->Display) {
        clearBoth();
        co_return;
    }
    // The loop carries on with the intro's look.
    const Material* introMaterial = surface->Drawn();
    // Read before the loop is bound, because Bind replaces a UI image's material.
    // ChangeArtDisplayModifier may have changed the weights while the intro ran: if it set foil to
    // 1 on a surface that began with IsFoil false, the loop must start with 1, not 0.
    const float foilWeight = introMaterial ? introMaterial->GetFloat(Consts::FOIL_WEIGHT) : Flag(surface->IsFoil);
    const float greyscaleWeight = introMaterial ? introMaterial->GetFloat(Consts::GREYSCALE_WEIGHT) : Flag(surface->IsGreyscale);
    Bind(*surface, loopKey);
    // Bind has just written the weights from the surface's original flags, so the carried values
    // go on top of them.
    if (Material* material = surface->Drawn()) {
        material->SetFloat(Consts::FOIL_WEIGHT, foilWeight);
        material->SetFloat(Consts::GREYSCALE_WEIGHT, greyscaleWeight);
    }
    // No second fade: the element already reached full alpha with the intro.
    _videos->Play(loopKey);
    EndDisplay(surface->Display, token);
}

// Changes foil and greyscale on artwork already on display, without loading the picture again or
// restarting a video. The new weights go to the material the video element is drawn with.
void DisplayCardsService::ChangeArtDisplayModifier(bool isFoil, bool isGreyScale, IArtDisplayer* displayer) {
    if (!displayer) return;
    const MyVideoRenderer video = displayer->GetVideoRenderer();
    const CardMaterials materials = GetCardMaterials();
    std::shared_ptr<Material> chosen;
    if (video.IsRendererUI()) {
        // UI surfaces get a copy of the parallax material whatever the flags, as the weights below
        // express foil and greyscale there.
        chosen = materials.ParallaxMaterial ? materials.ParallaxMaterial->Copy() : Material::Create();
    } else {
        // Foil wins over greyscale: with both flags true the foil material is chosen.
        chosen = isFoil ? materials.FoilMaterialGame : isGreyScale ? materials.GreyscaleMaterial : materials.SpriteDefault;
    }
    displayer->SetClassicMaterial(chosen);
    displayer->UpdateLayersDisplayModifier(isFoil, isGreyScale, std::nullopt);
    if (auto* image = video.VideoRendererUI.Get()) {
        if (chosen) {
            // The image's copy is taken before the weights are set on chosen, so it needs them
            // written separately, which the next block does.
            image->SetMaterial(chosen->Copy());
            chosen->SetFloat(Consts::FOIL_WEIGHT, Flag(isFoil));
            chosen->SetFloat(Consts::GREYSCALE_WEIGHT, Flag(isGreyScale));
        }
        if (auto* own = image->GetMaterial()) {
            own->SetFloat(Consts::FOIL_WEIGHT, Flag(isFoil));
            own->SetFloat(Consts::GREYSCALE_WEIGHT, Flag(isGreyScale));
        }
    } else if (auto* renderer = video.VideoRendererGame.Get()) {
        // The renderer keeps its material here, and the weights are changed in place.
        if (auto material = renderer->GetMaterial()) {
            material->SetFloat(Consts::FOIL_WEIGHT, Flag(isFoil));
            material->SetFloat(Consts::GREYSCALE_WEIGHT, Flag(isGreyScale));
        }
    }
}

}  // namespace VMR::Core::Services::Cards
