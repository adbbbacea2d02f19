#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Rx.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class SceneManager;
class SpriteRenderer;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Services::Video {
class VideoAssetsService;
}
namespace VMR::Core::Systems::Video {
class VideosSystem;
}
namespace VMR::Core::Systems::Reachables::Logic {
class ReachablesSystem;
}

namespace VMR::Core::Tools::VideoTests {

// One slot: the sprite renderer videos play on and the area that takes its clicks.
class VideoTestsCard : public Platform::Behaviour {
public:
    Platform::Handle<Platform::SpriteRenderer> Renderer;
    Platform::Handle<UI::Clickable> Clickable;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// Slots made from a template under a container, raising ClickEvent with the clicked slot.
class VideoTestsSlots : public Platform::Behaviour {
public:
    Platform::Handle<VideoTestsCard> Template;
    Platform::Handle<Platform::Transform> Container;
    std::vector<VideoTestsCard*> Cards;

    VideoTestsSlots() = default;
    VideoTestsSlots(const VideoTestsSlots&) = delete;
    Platform::Observable<VideoTestsCard*> ClickEvent() const { return _click.AsObservable(); }
    bool IsReady() const { return !Cards.empty(); }

protected:
    // The template's drawn size, (1, 1) without a renderer.
    Platform::Vector2 SlotSize() const;
    VideoTestsCard& AddSlot(std::string name, Platform::Vector3 localPosition);
    void OnDestroy() override;

private:
    Platform::Subject<VideoTestsCard*> _click;
    Platform::CompositeDisposable _clicks;
};

// The 4 x 4 board, row by row.
class VideoTestsBoard : public VideoTestsSlots {
public:
    void Create();

protected:
    // Hides the template, then lays the slots out.
    void Start() override;
};

// The row of six hand slots.
class VideoTestsHand : public VideoTestsSlots {
public:
    void Create();

protected:
    void Start() override;
};

// The field's two renderers; the tool does not use them.
class VideoTestsField : public Platform::Behaviour {
public:
    Platform::Handle<Platform::SpriteRenderer> Intro, Loop;
    bool IsReady() const { return true; }
};

class VideoTestsController : public Platform::Behaviour {
public:
    Platform::Handle<VideoTestsField> Field;
    Platform::Handle<VideoTestsBoard> Board;
    Platform::Handle<VideoTestsHand> Hand;
    bool IsReady() const { return Board && Hand && Board->IsReady() && Hand->IsReady(); }
};

// A marker component of the scene, without behaviour.
class VideoTestSingle : public Platform::Behaviour {};

// Plays one looping card video per slot once both layouts exist and the media cache is ready; a click
// unbinds that slot's video.
class VideoTestsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "VideoTestsManager";

    using Inject = Platform::Deps<VideoTestsController, Services::Video::VideoAssetsService, Systems::Video::VideosSystem,
                                  Systems::Reachables::Logic::ReachablesSystem>;
    VideoTestsManager(VideoTestsController& controller, Services::Video::VideoAssetsService& keys,
                      Systems::Video::VideosSystem& videos, Systems::Reachables::Logic::ReachablesSystem& reachables);
    ~VideoTestsManager() override;

    void Initialize() override;
    void Dispose() override;
    void DisplayCards(const std::vector<VideoTestsCard*>& cards, Platform::CancellationToken token);
    void OnClick(VideoTestsCard* card);

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);

    VideoTestsController& _controller;
    Services::Video::VideoAssetsService& _keys;
    Systems::Video::VideosSystem& _videos;
    Systems::Reachables::Logic::ReachablesSystem& _reachables;
    std::unique_ptr<Platform::CancellationTokenSource> _lifetime;
    std::unique_ptr<Platform::CancellationTokenSource> _video;
    Platform::CompositeDisposable _subscriptions;
};

// The slot template's size and the camera's view of the board, read from data/.
struct VideoTestsSettings {
    static constexpr std::string_view FILE = "VideoTestsScene.json";
    float SlotWidth = 1.0f;
    float SlotHeight = 1.4f;
    float OrthographicSize = 7.0f;
    // The hand's height before its container moves down by three slot heights, in world units.
    float HandY = 0.2f;

    static VideoTestsSettings Load(const std::string& path);
};

class VideoTestsScene {
public:
    static constexpr std::string_view PATH = "Scenes/Tools/VideoTests.scene";
    static constexpr std::string_view NAME = "VideoTests";
    // False when it was registered already.
    static bool Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Tools::VideoTests
