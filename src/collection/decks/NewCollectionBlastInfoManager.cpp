/*
 * Runs the blast information screen from its start to its disposal. Initialize picks the opening
 * level, connects the buttons and paints what stays the same for the whole blast. A button click
 * only writes an index to the data service; the index stream then leads to OnIndexUpdate, which
 * fills the texts, scales the buttons and starts the video display. Each index update renews one
 * cancellation token shared by its tweens and its video. The shared key in _wantedVideo tells a
 * display that was overtaken whether its video should be released or kept.
 */
#include "collection/decks/NewCollectionBlastInfoManager.h"

#include <algorithm>
#include <vector>

#include "assets/libraries/SeasonExtrasService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "collection/decks/NewCollectionBlastInfoDataService.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/decks/NewCollectionBlastInfoUIController.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "shell/localization/LocalizationService.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/widgets/BlastWidget.h"
#include "utils/CompositeFormat.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Logic {

using namespace Platform;
using DTO::TcgApi::FDeckSpecialAttack;
using DTO::TcgApi::FSpecialAttackLevelData;
using DTO::TcgCommon::SpecialAttack;
using DTO::TcgCommon::SpecialAttackStatus;
using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Services::Layout::LayoutHeaderCurrency;

namespace {

// Gives a pointer into the blast's own list, so it holds only while that list is unchanged. A
// missing list, a negative index and an index past the end all give null, which callers treat as a
// level the blast lacks.
const FSpecialAttackLevelData* BlastInfoLevelAt(const FDeckSpecialAttack& blast, int index) {
    if (!blast.LevelData || index < 0 || index >= static_cast<int>(blast.LevelData->size())) return nullptr;
    return &(*blast.LevelData)[static_cast<size_t>(index)];
}

// The two overloads let FilledKey mix text and numbers in one call.
std::string BlastInfoPart(const std::string& value) { return value; }
std::string BlastInfoPart(int value) { return std::to_string(value); }

// A text key with its blast, set or level filled in.
template <class A, class B>
std::string FilledKey(std::string_view format, const A& first, const B& second) {
    // With "entity/blast/{0}/unlock/level-{1}", "sa-fireball" and 2 this gives
    // "entity/blast/sa-fireball/unlock/level-2". A format that cannot be filled gives an empty key
    // instead of an error.
    return Utils::CompositeFormat::Format(format, {BlastInfoPart(first), BlastInfoPart(second)}).value_or("");
}

}  // namespace

NewCollectionBlastInfoManager::NewCollectionBlastInfoManager(Service::NewCollectionBlastInfoService& service,
                                                             Service::NewCollectionBlastInfoDataService& data,
                                                             UI::NewCollectionBlastInfoUIController& view, Services::Layout::LayoutService& layout,
                                                             NewCollectionNavigationService& navigation,
                                                             Services::Localization::LocalizationService& localization,
                                                             Play::Branches::UI::Blasts::View::PlayBlastsLibrary& blastIcons,
                                                             Services::Addressables::SeasonExtrasService& seasons,
                                                             Systems::Video::VideosSystem& videos)
    : _service(service), _data(data), _view(view), _layout(layout), _navigation(navigation), _localization(localization),
      _blastIcons(blastIcons), _seasons(seasons), _videos(videos) {}

// Disposing twice is expected here: after an earlier Dispose the wanted key is empty, so no video
// is released a second time.
NewCollectionBlastInfoManager::~NewCollectionBlastInfoManager() { Dispose(); }

int NewCollectionBlastInfoManager::StartIndex(const FDeckSpecialAttack& blast) {
    if (!blast.LevelData || blast.LevelData->empty()) return 0;
    int highest = 0;
    // Compares the level numbers, not the positions, so a gap in the unlocked levels still opens
    // on the highest one.
    for (const auto& level : *blast.LevelData)
        if (level.Status == SpecialAttackStatus::UNLOCKED) highest = std::max(highest, level.Level);
    // A level number past the list (a blast with fewer levels) opens on its last present level.
    const int last = static_cast<int>(blast.LevelData->size()) - 1;
    // Level numbers start at 1 and indexes at 0, so the list is taken to be in level order. With
    // levels 1 and 2 of three unlocked, highest is 2 and the result is min(1, 2) = 1. With level 3
    // unlocked but two entries present, it is min(2, 1) = 1.
    return highest >= 2 ? std::min(highest - 1, last) : 0;
}

std::string NewCollectionBlastInfoManager::BlastName(SpecialAttack blast) { return Utils::StringUtils::SanitizeEnum(blast, true); }

std::string NewCollectionBlastInfoManager::VideoKey(SpecialAttack blast, int level) {
    return FilledKey(VIDEO_KEY_FORMAT, BlastName(blast), level);
}

void NewCollectionBlastInfoManager::Initialize() {
    // Drops the subscriptions of an earlier call, so that running this again does not handle each
    // click twice.
    _lifeDisposables.Clear();
    const auto& blast = _service.CurrentBlast;
    // The index is stored before the stream is subscribed below, so OnIndexUpdate does not run for
    // an index left from before.
    _data.SetIndexSelected(blast ? StartIndex(*blast) : 0);
    for (int i = 0; i < UI::NewCollectionBlastInfoUIController::LEVEL_COUNT; ++i)
        if (auto* widget = _view.Widget(i)) _lifeDisposables.Add(widget->ClickEvent().Subscribe([this, i](const Unit&) { _data.SetIndexSelected(i); }));
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _lifeDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _lifeDisposables.Add(_data.CurrentIndexRx().Subscribe([this](const int& index) { OnIndexUpdate(index); }));
    // Without a blast the header, name and icons stay unpainted; OnIndexUpdate handles the same
    // case by emptying the texts.
    if (blast) SetBlastData(*blast);
}

// The level's video goes with the screen; its image reads absent by now, so the video is released by key.
void NewCollectionBlastInfoManager::Dispose() {
    // Subscriptions end first, so no click or index change can start a new display during the
    // teardown. The key is cleared before the token is cancelled, because a display woken by the
    // cancel compares its own key with it.
    _lifeDisposables.Dispose();
    if (!_wantedVideo->empty()) _videos.Release(*_wantedVideo);
    _wantedVideo->clear();
    Extensions::CancelAndDispose(_animToken);
}

// Paints what depends on the blast but not on the selected level, so it runs once per Initialize
// and not on each index change.
void NewCollectionBlastInfoManager::SetBlastData(const FDeckSpecialAttack& model) {
    for (int i = 0; i < UI::NewCollectionBlastInfoUIController::LEVEL_COUNT; ++i) {
        auto* widget = _view.Widget(i);
        if (!widget) continue;
        const int level = i + 1;
        widget->SetLevel(level);
        widget->SetIcon(_blastIcons.GetIcon(model.SpecialAttack, level));
        // A level the blast lacks shows locked.
        const auto* item = BlastInfoLevelAt(model, i);
        widget->EnableLock(!item || item->Status == SpecialAttackStatus::LOCKED);
    }
    // This one name feeds both the text keys and the video key, so a change to BlastName moves all
    // of these lookups together.
    const std::string name = BlastName(model.SpecialAttack);
    const std::string blastName = Utils::StringUtils::ToUpper(_localization.Get("entity/blast/" + name + "/name"));
    const std::string title = Utils::StringUtils::ToUpper(_localization.Get(FilledKey("entity/set/{0}/{1}", model.Season, model.Set)));
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        title, Services::Layout::LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones,
                                                               LayoutHeaderCurrency::EternalStones, LayoutHeaderCurrency::Vudoru}));
    _view.SetBlastName(blastName);
    _view.SetSeasonIcon(_seasons.GetSeasonSprite(model.Season, model.Set));
}

void NewCollectionBlastInfoManager::OnIndexUpdate(int index) {
    // The scale tweens and the video display below all carry this token, so the next index change,
    // or Dispose, ends them together.
    _animToken = Extensions::Renew(_animToken);
    const auto token = _animToken->Token();
    const auto& blast = _service.CurrentBlast;
    const FSpecialAttackLevelData* item = blast ? BlastInfoLevelAt(*blast, index) : nullptr;
    const int level = index + 1;
    if (item) {
        const std::string name = BlastName(blast->SpecialAttack);
        // Uses is optional: a level without a count shows the localized "no-charge" text in place
        // of a number.
        const std::string charges = item->Uses ? std::to_string(*item->Uses) : _localization.Get("collection/blast-menu/no-charge");
        std::string description = _localization.Get(FilledKey("entity/blast/{0}/description/level-{1}", name, level));
        description += "\n\n";
        description += _localization.Get("collection/blast-menu/cost", {std::to_string(item->Cost)});
        description += "\n";
        description += _localization.Get("collection/blast-menu/charges", {charges});
        _view.SetBlastDescription(description);
        _view.SetUnlockDescription(_localization.Get(FilledKey("entity/blast/{0}/unlock/level-{1}", name, level)));
        _view.EnableUnlockPanel(item->Status == SpecialAttackStatus::LOCKED);
    } else {
        // A level the blast lacks: nothing to tell and no video to show.
        _view.SetBlastDescription("");
        _view.SetUnlockDescription("");
        _view.EnableUnlockPanel(false);
    }
    for (int i = 0; i < UI::NewCollectionBlastInfoUIController::LEVEL_COUNT; ++i) {
        auto* widget = _view.Widget(i);
        if (!widget) continue;
        const bool selected = i == index;
        widget->EnableSelected(selected);
        // The tween can outlast the button, so it holds a handle and looks the transform up on
        // each step, doing nothing once it is gone.
        const Handle<Transform> target(&widget->GetTransform());
        // Starts from the present scale, so a button interrupted at 1.08 shrinks from 1.08 to 1.0
        // without a jump.
        Utils::Interpolation::Async(
            [target](float scale) {
                if (auto* transform = target.Get()) transform->SetLocalScale({scale, scale, scale});
            },
            widget->GetTransform().LocalScale().x, selected ? SELECTED_SCALE : UNSELECTED_SCALE, SCALE_SECONDS, Utils::Easing::EasingFunction::Linear,
            token)
            .Forget();
    }
    // An item is found only when there is a blast, so the blast can be dereferenced here without
    // another check.
    if (item) {
        DisplayVideoAsync(blast->SpecialAttack, level, token).Forget();
    } else {
        // An empty key makes a display still preparing an earlier level release its video when it
        // wakes.
        _wantedVideo->clear();
        _view.SetAlphaOverlay(1.0f);
        if (auto* renderer = _view.VideoRenderer()) _videos.Unbind(renderer);
    }
}

// The screen may be gone after each wait: the token, cancelled on dispose, is checked before the view.
Task<> NewCollectionBlastInfoManager::DisplayVideoAsync(SpecialAttack attack, int level, CancellationToken token) {
    // These locals live in the coroutine's frame, so the code after a wait does not reach through
    // a manager that may be destroyed. The shared pointer keeps the key readable for the same
    // reason.
    auto& videos = _videos;
    auto& view = _view;
    const auto wanted = _wantedVideo;
    // The overlay turns opaque before the old picture is unbound, so the empty renderer is not
    // seen.
    view.SetAlphaOverlay(1.0f);
    if (RawImage* renderer = view.VideoRenderer()) videos.Unbind(renderer);
    const std::string key = VideoKey(attack, level);
    *wanted = key;
    // Cancellation can arrive as an exception or as a normal return with the token already
    // cancelled; the flag brings both to the same cleanup.
    bool cancelled = false;
    try {
        co_await videos.PrepareAsync(key, true, 0, 0, false, true, true, true, {}, token);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
    // Switching from level 2 to 3 and back to 2 leaves two cancelled displays. The first finds its
    // own key wanted again and keeps the video; the one for level 3 finds a different key and
    // releases its own.
    if (cancelled || token.IsCancellationRequested()) {
        // A quick switch back to this level prepares the same video again: that one stays.
        if (*wanted != key) videos.Release(key);
        co_return;
    }
    // Bound while the overlay is still opaque, so the fade below is what reveals the picture.
    if (RawImage* renderer = view.VideoRenderer()) videos.Bind(key, renderer, {}, nullptr);
    Utils::Interpolation::Progress fade = [&view](float alpha) { view.SetAlphaOverlay(alpha); };
    co_await Utils::Interpolation::Async(std::move(fade), 1.0f, 0.0f, OVERLAY_FADE_SECONDS, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    // Playback starts only after the whole fade, and a level change during the fade must not start
    // the old video.
    if (token.IsCancellationRequested()) co_return;
    videos.Play(key);
}

void NewCollectionBlastInfoManager::OnQuit() {
    // Dispose does not touch the layout, so the footer shown by Initialize has to be withdrawn
    // here, before going back.
    _layout.ShowFooter(nullptr);
    _navigation.Back();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::BlastInfo::Logic
