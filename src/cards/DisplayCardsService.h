/*
 * Declares the painter that puts sprites, materials, artworks and looping videos onto card views.
 * DisplayCardAsync takes a whole model, while DisplayArtworkAwaitable takes an artwork's ian and
 * one art surface. The latter has no token parameter: the service keeps a cancellation source for
 * each surface in _tokenDisplayers, and that is how a newer display ends the older one. Video
 * playback runs in private coroutines that share one VideoSurface between them. Surfaces and
 * watched video elements are held by Handle, so the service keeps track of them without owning
 * them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/IDuelStatus.h"
#include "cards/display/CardDisplayData.h"
#include "cards/display/CardDisplayerType.h"
#include "cards/display/CardMaterials.h"
#include "cards/display/CardSprites.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Handle.h"
#include "platform/task/Tasks.h"
#include "shell/assets/AccountAssetsService.h"
#include "systems/device/QualitySystem.h"
#include "systems/video/keys/VideosLibrary.h"
#include "systems/video/system/VideosSystem.h"
#include "utils/OrderedMap.h"
#include "utils/logging/Log.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Services::Cards {

// The header uses these types at most through pointers, so a declaration is enough here; code that
// calls into them includes their own headers.
class CardModel;
class ICardDisplayer;
class IArtDisplayer;
class MyVideoRenderer;

// Paints card models into card views and artworks onto art surfaces: the sprites a kind of view needs,
// the shared card materials, the artwork's focus point, foil layers and strength from the card display
// data, the parallax depth and the card videos of the animated skins.
// A LifetimeOwner as well: tests make it by hand, and its displays must not resume into it once gone.
class DisplayCardsService : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "DisplayCardsService";
    static constexpr std::string_view PIVOT_FILE = "art-pivot.json";
    static constexpr std::string_view DATA_FILE = "card-display-data.json";
    static constexpr float VIDEO_FADE_SECONDS = 0.5f;

    using CardModelPtr = std::shared_ptr<CardModel>;
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using CardSprites = Scenes::Main::NewCollection::CardSprites;
    using CardMaterials = Scenes::Main::NewCollection::CardMaterials;
    using Progress = std::function<void(float)>;
    using Skin = DTO::TcgCommon::ECardSkin;

    using Inject = Platform::Deps<Duel::IDuelStatus, Addressables::GlobalCardExtrasService, Addressables::AccountAssetsService,
                                  Addressables::MaterialsExtrasLibrary, Systems::Video::VideosSystem, Systems::Device::QualitySystem,
                                  Video::VideosLibrary>;
    // The parameters have the same types in the same order as Inject, so a new collaborator has to
    // be added to both lists.
    DisplayCardsService(Duel::IDuelStatus& duel, Addressables::GlobalCardExtrasService& extras,
                        Addressables::AccountAssetsService& account, Addressables::MaterialsExtrasLibrary& materials,
                        Systems::Video::VideosSystem& videos, Systems::Device::QualitySystem& quality, Video::VideosLibrary& lib);
    ~DisplayCardsService() override;

    void Initialize() override;
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    void Dispose() override;

    // An absent model or view paints nothing and finishes at once.
    virtual Platform::Task<> DisplayCardAsync(CardModelPtr model, ICardDisplayer* displayer, bool isFull, Platform::CancellationToken token,
                                              std::optional<bool> foilOverride = std::nullopt,
                                              std::optional<bool> greyscaleOverride = std::nullopt,
                                              std::optional<Skin> skinOverride = std::nullopt, bool displaySkeletonFirst = false,
                                              bool awaitArtDisplay = false, Progress lazyDownloadProgressCallback = {},
                                              bool checkVideoSettings = true, bool isBorderOverwritten = false);
    // One display per surface: a newer one cancels the older.
    virtual Platform::Task<> DisplayArtworkAwaitable(std::string ian, IArtDisplayer* displayer, bool isFull, bool isFoil, bool isGreyscale, Skin skin,
                                             SpritePtr art = nullptr, bool releaseVideosAtSceneChange = true,
                                             Progress lazyDownloadProgressCallback = {}, bool checkVideoSettings = false);
    // The token is explicit here, unlike in DisplayArtworkAwaitable. The string, the sprite and
    // the callback come by value, so a coroutine keeps its own copies while suspended; the
    // displayer stays a bare pointer without ownership. checkVideoSettings has no default because
    // the two virtual entries differ: DisplayCardAsync defaults it to true,
    // DisplayArtworkAwaitable to false.
    Platform::Task<> DisplayArtworkAsync(std::string ian, IArtDisplayer* displayer, bool isFull, bool isFoil, bool isGreyscale, Skin skin,
                                         SpritePtr art, bool releaseVideosAtSceneChange, Progress lazyDownloadProgressCallback,
                                         bool checkVideoSettings, Platform::CancellationToken token);
    void ChangeArtDisplayModifier(bool isFoil, bool isGreyScale, IArtDisplayer* displayer);
    virtual Platform::Task<CardSprites> GetCardSpritesAsync(CardModelPtr model, CardDisplayerType type, bool isFull, bool isBorderOverwritten,
                                                            Platform::CancellationToken token);
    CardMaterials GetCardMaterials() const;
    CardDisplayData GetArtDisplayData(std::string_view ian) const;

    // Hands out a reference to the member, not a copy, so a caller that outlives the service has
    // to copy the string.
    const std::string& PATH() const { return _path; }
    const std::string& PATH_DATA() const { return _pathData; }
    // Surfaces with a display started by DisplayArtworkAwaitable that has not ended yet.
    size_t PendingDisplays() const;

protected:
    // For doubles that paint nothing.
    struct NoCollaborators {};
    // Default arguments of a virtual method come from the static type of the call, so a double
    // called through this class receives the defaults written above, whatever its own override
    // declares.
    explicit DisplayCardsService(NoCollaborators);

private:
    // One running display and the source that cancels it. The unique_ptr makes an entry movable
    // but not copyable, and it keeps the source at a fixed address when the vector moves its
    // entries.
    struct SurfaceDisplay {
        Platform::Handle<Platform::Object> Surface;
        std::unique_ptr<Platform::CancellationTokenSource> Source;
    };
    // The result points into _tokenDisplayers, so adding or removing an entry can leave it
    // dangling; look the surface up again after either, and after a co_await during which other
    // displays may have run.
    SurfaceDisplay* FindDisplay(Platform::Object* surface);
    void RemoveDisplay(const Platform::Handle<Platform::Object>& surface);
    // Takes the token besides the surface because the surface alone can't tell an older display
    // that ends late from the newer one now registered for it.
    void EndDisplay(const Platform::Handle<Platform::Object>& surface, const Platform::CancellationToken& token);
    void DropGoneSurfaces();

    // Left incomplete here, which is enough for shared_ptr and references; only code that opens
    // the struct needs its definition.
    struct VideoSurface;
    Platform::Task<> PlayLoopAsync(std::shared_ptr<VideoSurface> surface, std::string key, bool releaseVideosAtSceneChange,
                                   Progress progress, Platform::CancellationToken token);
    // Takes two keys, the intro's and the loop's, where PlayLoopAsync takes one. The shared_ptr by
    // value keeps the surface record alive across each suspension, even if the caller has dropped
    // its own.
    Platform::Task<> PlayIntroThenLoopAsync(std::shared_ptr<VideoSurface> surface, std::string introKey, std::string loopKey,
                                            bool releaseVideosAtSceneChange, Progress progress, Platform::CancellationToken token);
    Platform::Task<bool> PrepareAsync(std::string key, bool isLooping, bool releaseVideosAtSceneChange, Progress progress,
                                      Platform::CancellationToken token);
    // Takes a plain reference, unlike the coroutines around it: it returns void and can't suspend,
    // so the caller's shared_ptr covers the whole call.
    void Bind(VideoSurface& surface, const std::string& key);
    Platform::Task<> FadeInAsync(std::shared_ptr<VideoSurface> surface, Platform::CancellationToken token);

    // The collaborators are pointers with null defaults, not references, so that the
    // NoCollaborators constructor can leave them unset.
    Duel::IDuelStatus* _duel = nullptr;
    Addressables::GlobalCardExtrasService* _extras = nullptr;
    Addressables::AccountAssetsService* _account = nullptr;
    Addressables::MaterialsExtrasLibrary* _materials = nullptr;
    Systems::Video::VideosSystem* _videos = nullptr;
    Systems::Device::QualitySystem* _quality = nullptr;
    Video::VideosLibrary* _lib = nullptr;

    Utils::Logging::Log _log{LOG};
    std::string _path;
    std::string _pathData;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::vector<SurfaceDisplay> _tokenDisplayers;
    // The optional keeps "no mapping yet" apart from a mapping that holds no entries.
    std::optional<Utils::OrderedMap<CardDisplayData>> _artDataMapping;
    // Video elements whose destruction already unbinds them.
    std::vector<Platform::Handle<Platform::Object>> _watchedVideoElements;
};

}  // namespace VMR::Core::Services::Cards
