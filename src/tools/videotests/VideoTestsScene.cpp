/*
 * Builds the video test scene in code and runs it. Register hands BuildVideoTestsScene to the
 * scene manager; the build reads the settings, creates camera, field, board and hand, and points
 * the controller at them. Board and hand copy their slots from a template in Start, while the
 * manager polls until both have slots and the reachables system is ready, then starts the videos
 * and subscribes to clicks. A click travels from the slot's Clickable through the subject in
 * VideoTestsSlots to OnClick. Dispose cancels the lifetime token that the wait and the playbacks
 * share.
 */
#include "tools/videotests/VideoTestsScene.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/PhysicsRaycaster.h"
#include "systems/reachables/logic/ReachablesSystem.h"
#include "systems/video/keys/VideoAssetsService.h"
#include "systems/video/system/VideosSystem.h"
#include "systems/video/system/VideosSystemExtensions.h"
#include "tools/videotests/VideoTestsKeys.h"
#include "tools/videotests/VideoTestsLayout.h"
#include "ui/Clickable.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Tools::VideoTests {

namespace {

namespace VideoTestsJson = Utils::Json;

// The settings as they stand in the file. Sizes start at zero here, unlike in VideoTestsSettings,
// so one left unset fails the positive check in Load.
struct VideoTestsSettingsRecord {
    float SlotWidth = 0.0f;
    float SlotHeight = 0.0f;
    float OrthographicSize = 0.0f;
    float HandY = 0.0f;

    static const VideoTestsJson::RecordTable<VideoTestsSettingsRecord>& JsonTable() {
        static const VideoTestsJson::RecordTable<VideoTestsSettingsRecord> table{VideoTestsJson::Rules::Media, {
            VideoTestsJson::Field<&VideoTestsSettingsRecord::SlotWidth>("SlotWidth"),
            VideoTestsJson::Field<&VideoTestsSettingsRecord::SlotHeight>("SlotHeight"),
            VideoTestsJson::Field<&VideoTestsSettingsRecord::OrthographicSize>("OrthographicSize"),
            VideoTestsJson::Field<&VideoTestsSettingsRecord::HandY>("HandY"),
        }};
        return table;
    }
};

// A plain grey picture: what a slot shows until its video plays.
std::shared_ptr<Platform::Sprite> VideoTestsSlotSprite() {
    // Made on the first call and then shared by the board's and the hand's template.
    static const std::shared_ptr<Platform::Sprite> sprite = [] {
        auto texture = Platform::Texture2D::Create("VideoTestsSlot", 2, 2);
        // Four values for each of the 2 x 2 pixels, 16 in all.
        texture->SetPixels({70, 70, 80, 255, 70, 70, 80, 255, 70, 70, 80, 255, 70, 70, 80, 255});
        return Platform::Sprite::Create("VideoTestsSlot", texture);
    }();
    return sprite;
}

// Renderer and collider take the same width and height, so the clickable area matches the picture.
// The renderer's size also drives the layout, because SlotSize reads it back from the template.
VideoTestsCard& VideoTestsTemplate(Platform::Transform& parent, const VideoTestsSettings& settings) {
    Platform::GameObject& object = Platform::GameObject::Create("Card", parent);
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer.SetSprite(VideoTestsSlotSprite());
    renderer.SetSize({settings.SlotWidth, settings.SlotHeight});
    auto& collider = object.AddComponent<Platform::BoxCollider>();
    collider.Size = {settings.SlotWidth, settings.SlotHeight, 0.1f};
    auto& card = object.AddComponent<VideoTestsCard>();
    card.Renderer = renderer;
    card.Clickable = object.AddComponent<UI::Clickable>();
    return card;
}

// The template hangs beside the container, not in it, so shifting the container moves the slots
// alone. Slots must derive from Platform::Behaviour and offer Container and Template, as
// VideoTestsSlots does.
template <class Slots>
Slots& VideoTestsSlotsObject(std::string name, Platform::Transform& parent, Platform::Vector3 position,
                             const VideoTestsSettings& settings) {
    Platform::GameObject& object = Platform::GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    Platform::GameObject& container = Platform::GameObject::Create("Container", object.GetTransform());
    auto& slots = object.AddComponent<Slots>();
    slots.Container = container.GetTransform();
    slots.Template = VideoTestsTemplate(object.GetTransform(), settings);
    return slots;
}

void BuildVideoTestsScene(Platform::SceneBuildContext& context) {
    const auto settings = VideoTestsSettings::Load(
        (std::filesystem::path(Platform::Application::ReadOnlyDataPath()) / VideoTestsSettings::FILE).string());
    Platform::GameObject& root = context.CreateRoot("VideoTests");
    root.AddComponent<VideoTestSingle>();
    auto& controller = root.AddComponent<VideoTestsController>();

    Platform::GameObject& cameraObject = Platform::GameObject::Create("Main Camera", root.GetTransform());
    cameraObject.SetTag(Platform::Camera::MainCameraTag);
    // Ten units away from the z = 0 plane on which the slots are laid out.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.Orthographic = true;
    camera.OrthographicSize = settings.OrthographicSize;
    camera.ClearFlags = Platform::CameraClearFlags::SolidColor;
    camera.BackgroundColor = Platform::Color(0.08f, 0.08f, 0.1f, 1.0f);
    // Works with the box colliders of the slots to bring pointer events to their Clickables.
    cameraObject.AddComponent<Platform::PhysicsRaycaster>();

    Platform::GameObject& field = Platform::GameObject::Create("Field", root.GetTransform());
    auto& fieldView = field.AddComponent<VideoTestsField>();
    fieldView.Intro = Platform::GameObject::Create("Intro", field.GetTransform()).AddComponent<Platform::SpriteRenderer>();
    fieldView.Loop = Platform::GameObject::Create("Loop", field.GetTransform()).AddComponent<Platform::SpriteRenderer>();

    auto& board = VideoTestsSlotsObject<VideoTestsBoard>("Board", root.GetTransform(), {0.0f, 1.0f, 0.0f}, settings);
    auto& hand = VideoTestsSlotsObject<VideoTestsHand>("Hand", root.GetTransform(), {0.0f, settings.HandY, 0.0f}, settings);
    // The hand keeps its template as the scene sets it: out of sight.
    hand.Template->GetGameObject().SetActive(false);
    controller.Field = fieldView;
    controller.Board = board;
    controller.Hand = hand;

    // NonLazy creates the manager although nothing else asks for it. The controller is bound as an
    // instance, so the manager receives this very component, whose handles were set above.
    context.SetInstaller([&controller](Platform::DiContainer& container) {
        container.BindInterfacesAndSelfTo<VideoTestsManager>().AsSingle().NonLazy();
        container.Bind<VideoTestsController>().FromInstance(controller);
    });
}

}  // namespace

// A copied card starts with the template's handles; remapping turns them to the copy's own
// renderer and Clickable. Without it each slot would play on, and listen to, the template.
void VideoTestsCard::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(Renderer, Clickable); }

Platform::Vector2 VideoTestsSlots::SlotSize() const {
    VideoTestsCard* card = Template.Get();
    Platform::SpriteRenderer* renderer = card ? card->Renderer.Get() : nullptr;
    return renderer ? renderer->Size() : Platform::Vector2(1.0f, 1.0f);
}

// Callers must have checked Template and Container, which are dereferenced here. The copy is
// activated last, after it has its name and place, because it comes from a hidden template.
VideoTestsCard& VideoTestsSlots::AddSlot(std::string name, Platform::Vector3 localPosition) {
    VideoTestsCard& card = Platform::Instantiate(*Template, Container.Get());
    card.GetGameObject().SetName(std::move(name));
    card.GetTransform().SetLocalPosition(localPosition);
    card.GetGameObject().SetActive(true);
    Cards.push_back(&card);
    if (UI::Clickable* clickable = card.Clickable.Get()) {
        // The subscription captures this slot's pointer, so subscribers of ClickEvent learn which
        // card was hit. It also captures this, which is why OnDestroy disposes of _clicks.
        VideoTestsCard* slot = &card;
        _clicks.Add(clickable->ClickEvent().Subscribe([this, slot](const UI::ClickEvent&) { _click.OnNext(slot); }));
    }
    return card;
}

void VideoTestsSlots::OnDestroy() { _clicks.Dispose(); }

void VideoTestsBoard::Start() {
    // Hidden before the copies are made, so the template itself does not show among the slots.
    if (Template) Template->GetGameObject().SetActive(false);
    Create();
}

void VideoTestsBoard::Create() {
    // A second call does nothing, which also keeps the container from being shifted twice. Without
    // a template or container no slots appear, IsReady stays false and the manager goes on
    // waiting.
    if (!Cards.empty() || !Template || !Container) return;
    const auto size = SlotSize();
    const std::string templateName = Template->GetGameObject().Name();
    // Rows are the outer loop, so a slot's index in Cards is y * 4 + x. Column 1 of row 2 is index
    // 9, named "Card-1-2", and gets IAN "1020110010001".
    for (int y = 0; y < VideoTestsLayout::BOARD_SIZE; ++y) {
        for (int x = 0; x < VideoTestsLayout::BOARD_SIZE; ++x) {
            AddSlot(VideoTestsLayout::BoardName(templateName, x, y), VideoTestsLayout::BoardPosition(x, y, size));
        }
    }
    // Moving the container carries all slots along and leaves their local positions as laid out.
    Container->SetPosition(Container->Position() + VideoTestsLayout::BoardContainerShift(size));
}

// Hides nothing, since the scene build has already deactivated the hand's template.
void VideoTestsHand::Start() { Create(); }

void VideoTestsHand::Create() {
    if (!Cards.empty() || !Template || !Container) return;
    const auto size = SlotSize();
    const std::string templateName = Template->GetGameObject().Name();
    for (int i = 0; i < VideoTestsLayout::HAND_SIZE; ++i) {
        AddSlot(VideoTestsLayout::HandName(templateName, i), VideoTestsLayout::HandPosition(i, size));
    }
    // With the default settings and the root at the origin, the row ends at y = 0.2 - 3 * 1.4 =
    // -4.0.
    Container->SetPosition(Container->Position() + VideoTestsLayout::HandContainerShift(size));
}

VideoTestsManager::VideoTestsManager(VideoTestsController& controller, Services::Video::VideoAssetsService& keys,
                                     Systems::Video::VideosSystem& videos, Systems::Reachables::Logic::ReachablesSystem& reachables)
    : _controller(controller), _keys(keys), _videos(videos), _reachables(reachables) {}

VideoTestsManager::~VideoTestsManager() = default;

void VideoTestsManager::Initialize() {
    _lifetime = std::make_unique<Platform::CancellationTokenSource>();
    _video = std::make_unique<Platform::CancellationTokenSource>();
    // Initialize cannot await, so the start runs on its own and ends early through the lifetime
    // token.
    StartAsync(_lifetime->Token()).Forget();
}

Platform::Task<> VideoTestsManager::StartAsync(Platform::CancellationToken token) {
    // The slots exist only after Start has run on board and hand, so readiness is checked again
    // each frame. From then on the Cards lists no longer grow, because Create returns once they
    // are filled.
    while (!(_controller.IsReady() && _reachables.IsReady())) {
        auto frame = Platform::NextFrame(token);
        co_await frame;
    }
    DisplayCards(_controller.Board->Cards, token);
    DisplayCards(_controller.Hand->Cards, token);
    _subscriptions.Add(_controller.Board->ClickEvent().Subscribe([this](VideoTestsCard* card) { OnClick(card); }));
    _subscriptions.Add(_controller.Hand->ClickEvent().Subscribe([this](VideoTestsCard* card) { OnClick(card); }));
}

void VideoTestsManager::DisplayCards(const std::vector<VideoTestsCard*>& cards, Platform::CancellationToken token) {
    // One key per card, in the same order. Board and hand are asked for separately, so the six
    // hand slots repeat the IANs of the board's first six.
    const auto keys = VideoTestsKeys::ForSlots(cards.size(), _keys);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (keys[i].empty() || !cards[i]->Renderer) continue;
        // Not awaited, so one slot's video does not hold up the next; the token ties each playback
        // to the manager's lifetime.
        Systems::Video::VideosSystemExtensions::PlayOnAsync(_videos, cards[i]->Renderer.Get(), keys[i], true, 0, false, true, true,
                                                            true, true, false, token)
            .Forget();
    }
}

void VideoTestsManager::OnClick(VideoTestsCard* card) {
    // Only releases the renderer; nothing here starts the video again.
    if (card && card->Renderer) _videos.Unbind(card->Renderer.Get());
}

void VideoTestsManager::Dispose() {
    // Clicks are cut off first, so none reaches OnClick during the cancelling below.
    _subscriptions.Dispose();
    for (auto* source : {_lifetime.get(), _video.get()}) {
        // Both sources are null when Initialize has not run.
        if (!source) continue;
        source->Cancel();
        source->Dispose();
    }
}

VideoTestsSettings VideoTestsSettings::Load(const std::string& path) {
    VideoTestsSettings settings;
    const auto record = Utils::RecordFile::Read<VideoTestsSettingsRecord>(path, VideoTestsManager::LOG);
    if (!record) return settings;
    // One bad size rejects the whole record: a SlotWidth of 0 leaves even a good HandY at its
    // default of 0.2. HandY is not checked, as a position may be zero or negative.
    if (record->SlotWidth <= 0.0f || record->SlotHeight <= 0.0f || record->OrthographicSize <= 0.0f) {
        Utils::RecordFile::ReportInvalid(path, VideoTestsManager::LOG, "sizes must be positive");
        return settings;
    }
    settings.SlotWidth = record->SlotWidth;
    settings.SlotHeight = record->SlotHeight;
    settings.OrthographicSize = record->OrthographicSize;
    settings.HandY = record->HandY;
    return settings;
}

bool VideoTestsScene::Register(Platform::SceneManager& scenes) {
    if (scenes.IsRegistered(NAME)) return false;
    return scenes.Register(std::string(PATH), BuildVideoTestsScene);
}

}  // namespace VMR::Core::Tools::VideoTests
