/*
 * Gives tests of the preset manager a running world to act in: a test signs a user in, launches
 * the manager over freshly built views, taps the UI and reads back labels, titles and received
 * saves. The constructor brings up the shell, account container, texts, filter hub, event system
 * and canvas, which last for the whole test. Launch and StopManager build and tear down the
 * manager's own container and views on top of them, more than once if a test wants. SignIn fills
 * the same UserService that Launch binds for the manager.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/UserNetService.h"
#include "account/UserService.h"
#include "cards/CollectionNetService.h"
#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionPresetDropdownFilter.h"
#include "collection/shell/filters/NewCollectionPresetManager.h"
#include "collection/shell/filters/NewCollectionPresetViews.h"
#include "net/NetworkTestSupport.h"
#include "overlays/popup/PopupService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/engine/Engine.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/NavigationWorld.h"
#include "shell/ShellDoubles.h"
#include "platform/di/InstantiationService.h"
#include "shell/localization/LocalizationService.h"
#include "standin/UserPresets.h"
#include "support/WrittenTexts.h"
#include "systems/analytics/AnalyticsSystem.h"

namespace VMR::Tests::Collection {

// Handed to Texts as the texts the LocalizationService loads, so a label that a test compares in
// plain words needs its key here.
inline const std::string PRESET_TEXTS = R"({"collection/preset/default":"All cards","collection/preset/delete":"Delete this preset?",
    "common/warning":"Warning","common/delete":"Delete"})";

// The preset manager and its two views in a container of their own, over the filter hub, with the real
// user and card network services on a stand-in on loopback. Frames are stepped by the test.
class PresetWorld : public NetworkTesting::NetworkFixture {
protected:
    using Manager = Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetManager;
    using Hub = Core::Scenes::Main::NewCollection::Filters::NewCollectionFiltersService;
    using Views = Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetViews;
    using Dropdown = Core::Scenes::Main::NewCollection::Filters::NewCollectionPresetDropdownFilter;
    using Popup = Core::Scenes::Main::NewCollection::Filters::NewCollectionFilterPresetPopup;
    using Feature = Core::Scenes::Main::NewCollection::Filters::FilterRelatedFeature;

    // Members are constructed in the order of their declarations, not of this list: Parse is
    // declared before Localization because Localization is constructed from it.
    PresetWorld()
        : Shell(Loop(), {"InitScene"}), Texts(_data.Path(), PRESET_TEXTS), Localization(Texts, _persistance, Parse), Net(*_network) {
        Shell.Start("InitScene");
        Account.Bind<Core::Systems::Network::NetworkSystem>().FromInstance(*_network);
        Account.Bind<Platform::AnalyticsService>().AsSingle();
        Account.BindInterfacesAndSelfTo<Core::Systems::Analytics::AnalyticsSystem>().AsSingle();
        Account.BindInterfacesAndSelfTo<Core::Services::User::UserService>().AsSingle();
        Account.Bind<Core::Services::User::UserNetService>().AsSingle();
        Account.AttachToLoop(Loop().Loop());
        Account.Start();
        // The load is asynchronous, so Finish drives it within its limit of 600 and the texts are
        // expected to be ready before a test body runs. EXPECT is used because the ASSERT macros
        // contain a return that does not compile in a constructor.
        auto load = Localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        EXPECT_TRUE(Finish(load, 600) && Localization.IsReady());
        Filters = std::make_unique<Hub>(Shell.Nav());
        Filters->Initialize();
        // Pending input is static state, so taps left by an earlier test in the same process could
        // otherwise reach this canvas. The destructor clears it again for the next one.
        Platform::EventSystem::ClearPendingInput();
        Platform::GameObject& events = Platform::GameObject::Create("EventSystem");
        events.AddComponent<Platform::EventSystem>();
        Canvas = &Platform::RectTransform::Create("PresetCanvas");
        Canvas->GetGameObject().AddComponent<Platform::Canvas>();
        Canvas->GetGameObject().AddComponent<Platform::GraphicRaycaster>();
        Canvas->SetSizeDelta({1920, 1080});
        Loop().Step();
    }
    // Teardown runs against the order of use: the manager goes first because its container is
    // bound to the hub, the user service and the localization, which are disposed after it.
    ~PresetWorld() override {
        StopManager();
        Filters->Dispose();
        Filters.reset();
        Account.Dispose();
        Localization.Dispose();
        Loop().StepFrames(5);
        Platform::EventSystem::ClearPendingInput();
    }

    // The signed-in user of the stand-in, holding count presets and that stored selection.
    void SignIn(int count, std::optional<int> selection) {
        // A failed ASSERT leaves this method but not the calling test, which goes on unless it
        // checks HasFatalFailure.
        std::string error;
        ASSERT_TRUE(Standin::UserPresets::Install(_standin.Api(), Standin::FixturesDir(), count,
                                                  selection, error))
            << error;
        // Set before the refresh, because the refresh is a request through this network system.
        _network->SetAccessToken("standin-token");
        Await(Users().RefreshAsync({}));
        ASSERT_NE(Users().CurrentUserRx().Value(), nullptr);
    }
    // The views built as the filter scene builds them, the manager started on them; true once the
    // presets are in the dropdown.
    bool StartManager() {
        Launch();
        // The options appear once the presets have arrived, so waiting for a non-empty list covers
        // the request as well.
        return Until([&] { return !Ui->Options().empty(); }, 4000);
    }
    // The same without waiting for the presets.
    void Launch() {
        // Lets a test launch twice, for instance to see what a restarted manager reads back.
        StopManager();
        Ui = &Views::BuildDropdown(*Canvas, Instantiation);
        Namer = &Views::BuildPopup(*Canvas);
        Loop().Step();
        Scene = std::make_unique<Platform::DiContainer>();
        Scene->Bind<Dropdown>().FromInstance(*Ui);
        Scene->Bind<Popup>().FromInstance(*Namer);
        Scene->Bind<Core::Services::User::UserService>().FromInstance(Users());
        Scene->Bind<Core::Services::Cards::CollectionNetService>().FromInstance(Net);
        Scene->Bind<Core::Services::Localization::LocalizationService>().FromInstance(Localization);
        Scene->Bind<Hub>().FromInstance(*Filters);
        Scene->Bind<Core::Scenes::Context::Popup::PopupService>().FromInstance(Popups);
        Scene->BindInterfacesAndSelfTo<Manager>().AsSingle();
        Scene->Start();
    }
    // Also runs when nothing was launched, from the first Launch or the destructor: Scene and both
    // view pointers are then null and just a frame passes.
    void StopManager() {
        if (Scene) {
            // The manager is disposed while its views still exist; the other order would let it
            // reach destroyed objects during Dispose.
            Scene->Dispose();
            Scene.reset();
        }
        for (Platform::GameObject* view : {Ui ? &Ui->GetGameObject() : nullptr, Namer ? &Namer->GetGameObject() : nullptr})
            if (view) Platform::Destroy(*view);
        Ui = nullptr;
        Namer = nullptr;
        Loop().Step();
    }

    Core::Services::User::UserService& Users() { return Account.Resolve<Core::Services::User::UserService>(); }
    // Needs a launched manager, since Scene is null before Launch and after StopManager.
    Manager& Presets() { return Scene->Resolve<Manager>(); }
    std::string Label() const { return Platform::UiTreeQuery::FindByName(Canvas->GetGameObject(), std::string(Views::SELECTED_TEXT))->GetComponent<Platform::Text>()->GetText(); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (auto* option : Ui->Options()) titles.push_back(option->GetTitle());
        return titles;
    }
    Platform::GameObject& Named(std::string_view name) { return *Platform::UiTreeQuery::FindByName(Canvas->GetGameObject(), std::string(name)); }
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give a tap at (200, 230).
    void Tap(const Platform::GameObject& object) {
        const auto* rect = dynamic_cast<const Platform::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop().Step();
    }
    // The option list opened, then the option of that index tapped.
    void TapOption(int index) {
        if (!Ui->IsOpen()) Tap(Named(Views::DROPDOWN_BUTTON));
        Loop().Step();
        // A negative index becomes a huge size_t, so at() throws for it just as for an index past
        // the last option.
        Tap(Ui->Options().at(static_cast<size_t>(index))->GetGameObject());
    }
    void TapSave(int index) {
        if (!Ui->IsOpen()) Tap(Named(Views::DROPDOWN_BUTTON));
        Loop().Step();
        Tap(Ui->Options().at(static_cast<size_t>(index))->GetParts().SaveButton->GetGameObject());
    }
    // Every save the stand-in received, after the frames a request takes on loopback.
    size_t Saves() {
        // The predicate never holds, so the wait runs its full length. That gives a save still
        // under way time to arrive and makes an unchanged count meaningful.
        Until([] { return false; }, 60);
        return _standin.Api().Count(Standin::UserPresets::SAVE_OPERATION);
    }
    const boost::json::object& LastSave() {
        // Needs a save that has already arrived, so call Saves first.
        return _standin.Api().Last(Standin::UserPresets::SAVE_OPERATION)->Variables.as_object().at("input").as_object();
    }

    NavigationWorld Shell;
    WrittenTexts Texts;
    Core::Services::Localization::ParseCustomTagService Parse;
    Core::Services::Localization::LocalizationService Localization;
    Core::Services::Cards::CollectionNetService Net;
    RecordingPopupService Popups;
    Platform::DiContainer Account;
    // Declared before Instantiation, whose initializer refers to it.
    Platform::DiContainer Views_;
    Core::Services::Instantiation::InstantiationService Instantiation{Views_};
    std::unique_ptr<Hub> Filters;
    // None of these three pointers owns its object. The canvas is made once, while the two views
    // are replaced by each Launch and null after StopManager.
    Platform::RectTransform* Canvas = nullptr;
    Dropdown* Ui = nullptr;
    Popup* Namer = nullptr;
    std::unique_ptr<Platform::DiContainer> Scene;
};

}  // namespace VMR::Tests::Collection
