/*
 * Prepares the HUD's views and registers them and their managers in the duel's container. Tuning
 * parameters and sprites are pushed into the views first, then the views are bound as ready
 * instances, then the managers as single objects behind their interfaces. The views come from
 * _views and the sprite names and chrono settings from _record. Views that a scene may lack are
 * skipped together with their manager, while the others have to be present.
 */
#include "duel/hud/ui/PlayUiInstaller.h"

#include <memory>
#include <string>

#include "account/ReconnectionService.h"
#include "account/TimeService.h"
#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/CardExtrasLibrary.h"
#include "assets/libraries/EditorAssets.h"
#include "cards/DisplayCardsService.h"
#include "cards/blasts/PlayBlastsLibrary.h"
#include "cards/skins/PlaySkinsParameters.h"
#include "duel/blasts/bar/PlayBlastsController.h"
#include "duel/blasts/bar/PlayBlastsManager.h"
#include "duel/blasts/details/PlayBlastsDetailsController.h"
#include "duel/blasts/details/PlayBlastsDetailsManager.h"
#include "duel/blasts/hint/PlayBlastHintController.h"
#include "duel/blasts/hint/PlayBlastHintManager.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/heptagram/PlayHeptagramController.h"
#include "duel/hud/heptagram/PlayHeptagramManager.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsController.h"
#include "duel/hud/ui/carddetails/PlayCardDetailsManager.h"
#include "duel/hud/ui/common/PlayAttackWidget.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/common/PlayBlastBarWidget.h"
#include "duel/hud/ui/common/PlayChronoWidget.h"
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionController.h"
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionManager.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingManager.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/hud/ui/footer/PlayFooterManager.h"
#include "duel/hud/ui/header/PlayHeaderController.h"
#include "duel/hud/ui/header/PlayHeaderManager.h"
#include "duel/hud/ui/logs/PlayLogsContentController.h"
#include "duel/hud/ui/logs/PlayLogsContentManager.h"
#include "duel/hud/ui/logs/PlayLogsLayoutController.h"
#include "duel/hud/ui/logs/PlayLogsLayoutManager.h"
#include "duel/hud/ui/pause/PlayPauseController.h"
#include "duel/hud/ui/pause/PlayPauseManager.h"
#include "duel/hud/ui/runeshint/PlayRunesHintController.h"
#include "duel/hud/ui/runeshint/PlayRunesHintManager.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnController.h"
#include "duel/hud/ui/swapturn/PlaySwapTurnManager.h"
#include "duel/hud/ui/sword/PlaySwordController.h"
#include "duel/hud/ui/sword/PlaySwordManager.h"
#include "duel/hud/ui/timers/PlayTimersManager.h"
#include "duel/hud/ui/timers/PlayVignetteController.h"
#include "duel/hud/ui/toasts/PlayToastController.h"
#include "duel/hud/ui/toasts/PlayToastManager.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayAttackParameters.h"
#include "duel/scene/parameters/PlayBlastBarParameters.h"
#include "duel/scene/parameters/PlaySwordParameters.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/di/Di.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI {

// Parameters are looked up in the container, so they must be bound before this installer runs. A
// set that is not found is skipped and the views keep the values they had.
void PlayUiInstaller::ApplyTuning(Platform::DiContainer& container) {
    if (auto* attack = container.TryResolve<Root::Parameters::PlayAttackParameters>()) {
        // The footer and header copies of a widget get the same parameters; a missing copy is
        // skipped without affecting the other.
        for (auto* avatar : {_views.FooterAvatar.Get(), _views.HeaderAvatar.Get()})
            if (avatar) avatar->SetParameters(*attack);
        for (auto* widget : {_views.FooterAttack.Get(), _views.HeaderAttack.Get()})
            if (widget) widget->SetParameters(*attack);
    }
    // Unlike the other parameters, the library is passed on even when the lookup finds nothing, so
    // the blasts view can receive null here.
    if (auto* blasts = _views.Blasts.Get()) blasts->SetLibrary(container.TryResolve<Blasts::View::PlayBlastsLibrary>());
    if (auto* skins = container.TryResolve<Root::Parameters::Skins::PlaySkinsParameters>()) {
        if (auto* footer = _views.Footer.Get()) footer->SetSkins(*skins);
        if (auto* header = _views.Header.Get()) header->SetSkins(*skins);
    }
    if (auto* sword = container.TryResolve<Root::Parameters::PlaySwordParameters>())
        if (auto* view = _views.Sword.Get()) view->SetParameters(*sword);
    if (auto* blastBar = container.TryResolve<Root::Parameters::PlayBlastBarParameters>()) {
        for (auto* gauge : {_views.FooterBlastBar.Get(), _views.HeaderBlastBar.Get()})
            if (gauge) gauge->SetParameters(*blastBar);
    }
}

// Depends on the EditorAssets service: when the container has none, the views keep the pictures
// they were built with. Otherwise sprites are found by the names in the record and set either on
// images found by path or through a view's parts or look.
void PlayUiInstaller::ApplySprites(Platform::DiContainer& container) {
    auto* assets = container.TryResolve<Core::Services::Addressables::EditorAssets>();
    if (!assets) return;
    // A missing picture is logged and comes back as null, and the work goes on with the next one.
    // The lookup runs again at each call, so a missing player band is reported up to three times:
    // for the wheel, the logs and the turn banner.
    const auto sprite = [&](const std::string& name) {
        auto found = assets->FindSprite(name);
        if (!found) Core::Utils::Logging::Log::Error("The picture " + name + " is not in the sprite sheet", PlayUiSceneRecord::LOG);
        return found;
    };
    // Does nothing when the root is null, the path leads nowhere or the object has no Image, and
    // logs none of these cases. The paths below must therefore match the object names in the
    // widgets' trees; renaming an object there means changing its path here.
    const auto put = [](Platform::Component* root, const char* path, const std::shared_ptr<Platform::Sprite>& picture) {
        if (!root) return;
        if (auto* object = Platform::UiTreeQuery::FindByPath(root->GetGameObject(), path))
            if (auto* image = object->GetComponent<Platform::Image>()) image->SetSprite(picture);
    };
    // Pictures used in several places are looked up once, so a missing one among these five is
    // reported a single time.
    const auto body = sprite(_record.GaugeBodySprite);
    const auto fill = sprite(_record.GaugeFillSprite);
    const auto dot = sprite(_record.DotSprite);
    const auto lock = sprite(_record.LockSprite);
    const auto cross = sprite(_record.CrossSprite);
    for (auto* gauge : {_views.FooterBlastBar.Get(), _views.HeaderBlastBar.Get()}) {
        put(gauge, "Body", body);
        put(gauge, "Fills/MainFill", fill);
        // Both fills take the same sprite, so their outlines match where they overlap.
        put(gauge, "Fills/SubFill", fill);
        for (const char* slot : {"Dots/First/Lock", "Dots/Second/Lock", "Dots/Third/Lock"}) put(gauge, slot, lock);
    }
    for (auto* avatar : {_views.FooterAvatar.Get(), _views.HeaderAvatar.Get()}) {
        put(avatar, "MainFill", dot);
        put(avatar, "SubFill", dot);
        put(avatar, "Portrait", dot);
        put(avatar, "Cross/Picture", cross);
    }
    for (auto* chrono : {_views.FooterChrono.Get(), _views.HeaderChrono.Get()}) {
        if (!chrono) continue;
        Common::PlayChronoWidget::Look look;
        // Looked up inside the loop: with both chronos present, a missing icon is logged twice.
        look.DefaultIcon = sprite(_record.ChronoDefaultSprite);
        look.AfkIcon = sprite(_record.ChronoAfkSprite);
        look.DefaultColor = _record.ChronoDefaultColor;
        look.AfkColor = _record.ChronoAfkColor;
        look.PulseEasing = _record.ChronoPulseEasing;
        look.PulseDuration = _record.ChronoPulseDuration;
        chrono->SetLook(look);
        // The look is stored for later changes of state; the icon is also set directly so that the
        // default picture is there from the start. The look is passed without a move because it is
        // read again here.
        if (auto* icon = chrono->GetParts().Icon.Get()) icon->SetSprite(look.DefaultIcon);
    }
    if (auto* wheel = _views.Heptagram.Get()) {
        // Taken by reference, so the arrows are written straight into the wheel's own parts and no
        // SetParts call has to follow.
        auto& parts = wheel->GetParts();
        parts.DefaultArrow = dot;
        parts.AdvantageArrow = sprite(_record.PlayerBandSprite);
        parts.DisadvantageArrow = sprite(_record.OpponentBandSprite);
    }
    if (auto* logs = _views.LogsContent.Get()) {
        // A copy this time: the backgrounds changed below reach the view through the SetParts call
        // at the end of the block, and would be lost without it.
        auto parts = logs->GetParts();
        parts.PlayerBackground = parts.SwapTurnPlayerBackground = parts.InegalityPlayerBackground = sprite(_record.PlayerBandSprite);
        parts.OpponentBackground = parts.SwapTurnOpponentBackground = parts.InegalityOpponentBackground = sprite(_record.OpponentBandSprite);
        // Either template may be absent, so its handle is tested before its grid is read; a
        // missing template or grid becomes a null entry that the loop skips.
        for (auto* grid : {parts.CardTemplate ? parts.CardTemplate->Grid.Get() : nullptr, parts.BlastTemplate ? parts.BlastTemplate->Grid.Get() : nullptr}) {
            if (!grid) continue;
            grid->Filled = dot;
            grid->Empty = lock;
            // The cells already in the grid start with the same picture as an empty one; a cell
            // whose handle is empty is passed over.
            for (auto& cell : grid->Children)
                if (auto* image = cell.Get()) image->SetSprite(lock);
        }
        // The copied parts still refer to the same template component, so these two sprites land
        // on it directly, as do those of the grids.
        if (auto* affinity = parts.AffinityTemplate.Get()) {
            affinity->AffinityCreate = dot;
            affinity->AffinityDelete = cross;
        }
        logs->SetParts(std::move(parts));
    }
    if (auto* details = _views.CardDetails.Get()) {
        // Copy, change one field, set back: the rest of the parts stays as the view was built.
        auto parts = details->GetParts();
        parts.CaptureImmuneSprite = sprite(_record.CaptureImmuneSprite);
        details->SetParts(std::move(parts));
    }
    if (auto* banner = _views.SwapTurn.Get()) {
        // Starts from the banner's current look, so that settings other than the four backgrounds
        // survive. Title and turn share one band sprite per side.
        auto look = banner->GetLook();
        look.PlayerTitleBackground = look.PlayerTurnBackground = sprite(_record.PlayerBandSprite);
        look.OpponentTitleBackground = look.OpponentTurnBackground = sprite(_record.OpponentBandSprite);
        banner->SetLook(std::move(look));
    }
}

void PlayUiInstaller::InstallBindings(Platform::DiContainer& container) {
    // Both run before the first binding, so whatever resolves a view from the container gets it
    // with its parameters and pictures in place.
    ApplyTuning(container);
    ApplySprites(container);
    // The views, in the scene's table order.
    if (auto* wheel = _views.Heptagram.Get()) container.Bind<Heptagram::View::PlayHeptagramController>().FromInstance(*wheel);
    if (auto* menu = _views.LogsLayout.Get()) container.Bind<Logs::View::PlayLogsLayoutController>().FromInstance(*menu);
    if (auto* logs = _views.LogsContent.Get()) container.Bind<Logs::View::PlayLogsContentController>().FromInstance(*logs);
    // Views fetched with Value() are bound without a check, so the scene must provide them. Those
    // fetched with Get() are optional and are left unbound when absent, in which case resolving
    // their type from the container finds nothing from here.
    container.Bind<SwapTurn::PlaySwapTurnController>().FromInstance(_views.SwapTurn.Value());
    if (auto* row = _views.EmoteSending.Get()) container.Bind<Emotes::Sending::PlayEmoteSendingController>().FromInstance(*row);
    if (auto* bubbles = _views.EmoteReception.Get())
        container.Bind<Emotes::Reception::PlayEmoteReceptionController>().FromInstance(*bubbles);
    container.Bind<Blasts::View::PlayBlastsController>().FromInstance(_views.Blasts.Value());
    container.Bind<BlastHint::View::PlayBlastHintController>().FromInstance(_views.BlastHint.Value());
    container.Bind<Footer::PlayFooterController>().FromInstance(_views.Footer.Value());
    container.Bind<Header::PlayHeaderController>().FromInstance(_views.Header.Value());
    if (auto* details = _views.CardDetails.Get()) container.Bind<CardDetails::View::PlayCardDetailsController>().FromInstance(*details);
    // The vignette has no manager of its own name: the timers manager, bound at the same position
    // in the list below, is its counterpart.
    container.Bind<Timers::PlayVignetteController>().FromInstance(_views.Vignette.Value());
    // The view in the DeckSize slot is bound under the general toast type, so a second toast view
    // bound the same way would make that type ambiguous.
    container.Bind<Toasts::PlayToastController>().FromInstance(_views.DeckSize.Value());
    container.Bind<Sword::PlaySwordController>().FromInstance(_views.Sword.Value());
    container.Bind<BlastsDetails::View::PlayBlastsDetailsController>().FromInstance(_views.BlastsDetails.Value());
    if (auto* hint = _views.RunesHint.Get()) container.Bind<RunesHint::PlayRunesHintController>().FromInstance(*hint);
    container.Bind<Pause::PlayPauseController>().FromInstance(_views.Pause.Value());
    // The managers, for their roles only, started in this order: every one sees the held initialise
    // step on subscribing.
    if (_views.Heptagram) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Heptagram::Logic::PlayHeptagramManager>>().AsSingle();
    // The test repeats the one made for the view. A manager bound without its view would ask the
    // container for a controller that was not bound, so the two conditions have to change
    // together.
    if (_views.LogsLayout) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Logs::Logic::PlayLogsLayoutManager>>().AsSingle();
    if (_views.LogsContent) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Logs::Logic::PlayLogsContentManager>>().AsSingle();
    // AsSingle makes one object serve all the interfaces it is bound under, so a manager's state
    // is not split between roles.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<SwapTurn::PlaySwapTurnManager>>().AsSingle();
    if (_views.EmoteSending) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Emotes::Sending::PlayEmoteSendingManager>>().AsSingle();
    if (_views.EmoteReception) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Emotes::Reception::PlayEmoteReceptionManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Blasts::Logic::PlayBlastsManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<BlastHint::Logic::PlayBlastHintManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Footer::PlayFooterManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Header::PlayHeaderManager>>().AsSingle();
    if (_views.CardDetails) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<CardDetails::Logic::PlayCardDetailsManager>>().AsSingle();
    // Bound without a test because its view, the vignette, is a required one; the same holds for
    // the other managers without a condition.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Timers::PlayTimersManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Toasts::PlayToastManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Sword::PlaySwordManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<BlastsDetails::Logic::PlayBlastsDetailsManager>>().AsSingle();
    if (_views.RunesHint) container.BindInterfacesAndSelfTo<Root::InterfacesOnly<RunesHint::PlayRunesHintManager>>().AsSingle();
    // The managers follow the order of their views above, from the wheel to the pause. A new pair
    // belongs at the same position in both lists, as the order here is also the starting order.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Pause::PlayPauseManager>>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI
