/*
 * Builds the card selection overlay on a test canvas and gives tests the means to drive it and see
 * what a player would see. The constructor prepares screen, input and canvas and has the scene's
 * own builder create the overlay; BindMore then binds the service with recording doubles for
 * sound, painting and server time. A test calls StartSelection before it asks for cards, waits
 * with UntilRevealed, taps, and compares the look on screen with the service's own selection. Loop
 * time drives the server clock too, so stepping the loop moves the countdowns.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AddressablesLibrary.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/hud/HelpersTestWorld.h"
#include "duel/hud/PlayHelpersScene.h"
#include "duel/hud/PlayHelpersSceneRecord.h"
#include "duel/hud/cardselection/PlayCardSelectionController.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/cardselection/PlayCardSelectionWidget.h"
#include "duel/scene/parameters/PlayCardSelectionParameters.h"
#include "overlays/audio/AudioService.h"
#include "platform/app/Screen.h"
#include "platform/loop/Time.h"
#include "platform/render/Texture.h"
#include "platform/secrets/SecretBackends.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTreeQuery.h"
#include "shell/ShellDoubles.h"
#include "shell/localization/LocalizationService.h"
#include "shell/localization/LocalizationTextSource.h"
#include "shell/localization/LocalizationUtils.h"
#include "shell/localization/ParseCustomTagService.h"
#include "support/CanvasQuery.h"
#include "support/SceneSteps.h"
#include "support/TempDirectory.h"
#include "support/WrittenTexts.h"
#include "systems/device/PlatformSystem.h"
#include "systems/persistance/CredentialStore.h"
#include "systems/persistance/PersistanceSystem.h"

namespace VMR::Tests::DuelHelpers {

namespace CardSelection = Helpers::CardSelection;
using CardSelection::PlayCardSelectionController;
using CardSelection::PlayCardSelectionService;
using CardSelection::PlayCardSelectionWidget;
using CardsTask = Platform::Task<PlayCardSelectionService::Result>;

// The sounds asked for, by key.
class SelectionSounds final : public Core::Services::Audio::AudioService {
public:
    using Inject = Platform::Deps<>;
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key,
                                                                  std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        // Keeps the key and returns no handle, so nothing is there for the caller to stop or
        // dispose.
        Played.push_back(key);
        return nullptr;
    }
    std::vector<std::string> Played;
};

// Paints the face a test can tell: the card's border in one flat colour; records each card painted.
class SelectionPainter final : public Core::Services::Cards::DisplayCardsService {
public:
    // One flat colour on the border is enough for a test to recognise a painted face.
    static constexpr Platform::Color FACE{0.95f, 0.80f, 0.10f, 1.0f};
    using Inject = Platform::Deps<>;
    SelectionPainter() : DisplayCardsService(NoCollaborators{}) {}
    // Paints at once and waits for nothing. Each call is logged, even with a null model, which is
    // entered as "". A displayer of another type is logged as well but not coloured.
    Platform::Task<> DisplayCardAsync(CardModelPtr model, Core::Services::Cards::ICardDisplayer* displayer, bool isFull,
                                      Platform::CancellationToken, std::optional<bool>, std::optional<bool>,
                                      std::optional<Skin>, bool displaySkeletonFirst, bool awaitArtDisplay, Progress, bool,
                                      bool) override {
        Painted.push_back(model && model->Uuid ? *model->Uuid : std::string());
        Flags.push_back({isFull, displaySkeletonFirst, awaitArtDisplay});
        if (auto* card = dynamic_cast<Core::Services::Cards::NewCardUIDisplayer*>(displayer))
            if (auto* border = card->GetParts().Border.Get()) border->SetColor(FACE);
        return {};
    }
    struct Call {
        bool IsFull, SkeletonFirst, AwaitArt;
    };
    // Painted and Flags get one entry per call, so the same index in both belongs to the same
    // card.
    std::vector<std::string> Painted;
    std::vector<Call> Flags;
};

// The English texts of the countdown titles.
inline WrittenTexts SelectionTexts(const std::filesystem::path& folder) {
    return WrittenTexts(folder, R"({"play/mulligan/starts": "Starts in", "play/mulligan/ends": "Ends in"})", "play");
}

// A server clock the test moves: it follows the loop's manual clock from a fixed start.
class SelectionClock final : public Core::Services::Time::TimeService {
public:
    using Inject = Platform::Deps<>;
    // The socket service the base asks for is passed as a Lazy, so building the clock does not
    // need one, and ServerUtcNow below answers without it.
    SelectionClock() : TimeService(Platform::Lazy<Core::Services::Network::WebSocketService>(UnusedContainer())) {}
    Core::Utils::DateTime ServerUtcNow() const override {
        // Stepping the loop by 2.5 seconds moves the server time by 2.5 seconds. Parts smaller
        // than a tick are cut off.
        return Start + std::chrono::duration_cast<Core::Utils::Ticks>(std::chrono::duration<double>(Platform::Time::TimeSinceStart()));
    }
    // Fifty years of 365 days after the default DateTime, so that a server time is not mistaken
    // for an unset one. A test may move it to shift the clock.
    Core::Utils::DateTime Start = Core::Utils::DateTime{} + std::chrono::hours(24 * 365 * 50);
};

// The helpers world with the card selection's overlay built as the scene builds it, on a 1920 x 1080
// screen, its service bound as the helpers installer binds it, and doubles for the sound, the painter
// and the server clock.
class CardSelectionWorld : public HelpersTestWorld {
protected:
    CardSelectionWorld() {
        // The size equals the canvas's reference resolution set below, so the scale is 1 and
        // layout units match screen pixels.
        Platform::Screen::SetResolution(1920, 1080, Platform::FullScreenMode::Windowed);
        // Pending input is static and could still hold a tap from an earlier test. The destructor
        // clears it again for the next one.
        Platform::EventSystem::ClearPendingInput();
        Parameters = Root::Parameters::PlayCardSelectionParameters::Load(SourceDir() + "/data/duel/PlayCardSelectionParameters.json");
        Record = Helpers::PlayHelpersSceneRecord::Load(SourceDir() + "/data");
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Parameters && Record);
        Platform::GameObject& events = Platform::GameObject::Create("EventSystem");
        // Taps reach a card through this event system and the raycaster added to the canvas below,
        // so the world needs both.
        events.AddComponent<Platform::EventSystem>();
        Platform::GameObject& canvas = Platform::GameObject::Create("CardSelectionCanvas");
        auto& rect = Platform::RectTransform::Ensure(canvas);
        canvas.AddComponent<Platform::Canvas>().SetRenderMode(Platform::RenderMode::ScreenSpaceOverlay);
        canvas.AddComponent<Platform::GraphicRaycaster>();
        auto& scaler = canvas.AddComponent<Platform::CanvasScaler>();
        scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1920, 1080});
        scaler.SetScreenMatchMode(Platform::CanvasScaler::ScreenMatchMode::Expand);
        Canvas = &canvas;
        // Uses the scene's builder and not a hand-made copy, so the paths the finders use are
        // those of the real overlay.
        CardView = &Helpers::PlayHelpersScene::BuildCardSelection(rect, *Record);
        PlayerBack = BackSprite("back-player", {0.20f, 0.30f, 0.90f, 1.0f});
    }
    ~CardSelectionWorld() override { Platform::EventSystem::ClearPendingInput(); }

    // Dereferences Parameters and CardView, which the constructor fills in, so it may run only
    // once the constructor has finished. Several bindings point at members of this object, so the
    // container must not use them after it is gone.
    void BindMore(Platform::DiContainer& c) override {
        c.Bind<Core::Systems::Persistance::CredentialStore>().FromInstance(Credentials);
        c.Bind<Core::Systems::Persistance::PersistanceSystem>().FromInstance(Persistance);
        c.Bind<Core::Services::Localization::LocalizationTextSource>().FromInstance(Texts);
        c.BindInterfacesAndSelfTo<Core::Services::Localization::ParseCustomTagService>();
        c.BindInterfacesAndSelfTo<Core::Services::Localization::LocalizationService>();
        c.BindInterfacesAndSelfTo<Core::Systems::Device::PlatformSystem>();
        // The accessors Sounds, Painter and Clock cast to the types named in these three bindings,
        // so the two places have to change together.
        c.Bind<Core::Services::Audio::AudioService>().To<SelectionSounds>();
        c.Bind<Core::Services::Cards::DisplayCardsService>().To<SelectionPainter>();
        c.Bind<Core::Services::Time::TimeService>().To<SelectionClock>();
        // The content the card backs would load from holds none of them.
        c.Bind<Platform::ContentSystem>().AsSingle();
        c.Bind<Core::Services::Addressables::AddressablesLibrary>().FromInstance(Labels);
        c.Bind<Core::Services::Addressables::AddressablesService>().To<RecordingAddressablesService>();
        c.BindInterfacesAndSelfTo<Core::Scenes::Main::Play::Branches::World::Helpers::PlayAssetsService>().AsSingle();
        c.Bind<Root::Parameters::PlayCardSelectionParameters>().FromInstance(*Parameters);
        c.Bind<PlayCardSelectionController>().FromInstance(*CardView);
        c.BindInterfacesAndSelfTo<PlayCardSelectionService>().AsSingle();
    }

    // Starts the scene's services, with the initialise step that loads the card backs (or not yet), and
    // the texts read.
    void StartSelection(bool withInit = true) {
        Start(true, withInit);
        // The canvas was built in the constructor, before there was a container, so its components
        // get their services here. This has to follow Start.
        Engine.Inject(*Canvas, Scene.Container);
        auto& localization = Scene.Container.Resolve<Core::Services::Localization::LocalizationService>();
        auto language = localization.ChangeLanguageAsync(DTO::TcgCommon::LanguageCode::EN_EN);
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // unless it checks for a fatal failure itself.
        ASSERT_TRUE(Scene.Loop.RunUntil([&] { return language.IsCompleted(); }, 600));
    }

    Core::Scenes::Main::Play::Branches::World::Helpers::PlayAssetsService& Assets() {
        return Scene.Container.Resolve<Core::Scenes::Main::Play::Branches::World::Helpers::PlayAssetsService>();
    }
    PlayCardSelectionService& Cards() { return Scene.Container.Resolve<PlayCardSelectionService>(); }
    // The unchecked cast holds because BindMore binds this very type. Painter and Clock rely on
    // the same.
    SelectionSounds& Sounds() {
        return static_cast<SelectionSounds&>(Scene.Container.Resolve<Core::Services::Audio::AudioService>());
    }
    SelectionPainter& Painter() {
        return static_cast<SelectionPainter&>(Scene.Container.Resolve<Core::Services::Cards::DisplayCardsService>());
    }
    SelectionClock& Clock() { return static_cast<SelectionClock&>(Scene.Container.Resolve<Core::Services::Time::TimeService>()); }
    Core::Utils::DateTime ServerNow() { return Clock().ServerUtcNow(); }
    // Takes fractions of a second, and a negative number gives an earlier time, so a test can set
    // a deadline that has already passed.
    static Core::Utils::DateTime After(Core::Utils::DateTime from, double seconds) {
        return from + std::chrono::duration_cast<Core::Utils::Ticks>(std::chrono::duration<double>(seconds));
    }

    // `count` duel cards named "Card 1".. with uuids "c1"..
    static PlayCardSelectionService::CardList Hand(int count) {
        PlayCardSelectionService::CardList cards;
        // Counts from 1, so Hand(3) gives c1, c2 and c3, and zero gives an empty list. Two hands
        // share their uuids but not their models, so compare cards of different hands by uuid.
        for (int i = 1; i <= count; ++i) {
            auto model = std::make_shared<Core::Services::Cards::CardModel>();
            model->Uuid = "c" + std::to_string(i);
            model->Name = "Card " + std::to_string(i);
            cards.push_back(std::make_shared<Root::Gameplay::Models::PlayCardModel>(model));
        }
        return cards;
    }
    // The first number is how many cards are offered, the second how many are asked for: Ask(5, 2)
    // offers c1 to c5 with a Count of 2. The other fields of the request keep their defaults.
    static PlayCardSelectionService::Request Ask(int cards, int count) {
        PlayCardSelectionService::Request request;
        request.Cards = Hand(cards);
        request.Count = count;
        request.Title = "Pick";
        return request;
    }
    static std::vector<std::string> UuidsOf(const PlayCardSelectionService::Result& result) {
        // No result and an empty result both give an empty list. A test that has to tell them
        // apart must look at the result itself.
        std::vector<std::string> uuids;
        if (result)
            for (const auto& card : *result) uuids.push_back(card->Uuid().value_or(""));
        return uuids;
    }

    // Steps until every card has turned face up and clicks count.
    void UntilRevealed() {
        ASSERT_TRUE(Scene.Loop.RunUntil([&] { return Revealed(); }, 600));
        // The last card back disappears a little before clicks count, so a tap without this extra
        // wait could be lost.
        Scene.Loop.StepSeconds(0.4);
    }
    bool Revealed() {
        // One back still showing is enough to say no, while a widget without a back counts as face
        // up. Without widgets the answer is no as well, otherwise a wait would end before the
        // cards exist.
        for (auto* widget : CardView->Widgets()) {
            auto* mask = widget->GetParts().CardBackMask.Get();
            if (mask && mask->GetGameObject().ActiveSelf()) return false;
        }
        return !CardView->Widgets().empty();
    }
    void StepSeconds(double seconds) { Scene.Loop.StepSeconds(seconds); }

    // What the player sees, by path under the canvas.
    Platform::GameObject* Find(const std::string& path) const { return Platform::UiTreeQuery::FindByPath(*Canvas, path); }
    // Looks at the whole chain of parents, so an object that is active itself but sits under a
    // hidden panel is not shown.
    bool Shown(const std::string& path) const {
        auto* found = Find(path);
        return found && found->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        auto* found = Find(path);
        auto* text = found ? found->GetComponent<Platform::Text>() : nullptr;
        // The placeholder keeps a missing object or component apart from a text that is present
        // but empty.
        return text ? text->GetText() : "(no text)";
    }
    // The overlay must contain the button, since the lookup is dereferenced directly. To ask
    // whether something is there, use Shown. Group and Widget expect the same, so a uuid given to
    // Widget must belong to a card on display.
    Platform::Button& ValidateButton() const { return *Find("CardSelection/ValidateButton")->GetComponent<Platform::Button>(); }
    Platform::CanvasGroup& Group() const { return *Find("CardSelection")->GetComponent<Platform::CanvasGroup>(); }
    PlayCardSelectionWidget& Widget(const std::string& uuid) const { return *CardView->WidgetOf(uuid); }
    // Reads the outline on screen, not the service's selection; Picked gives that one. Comparing
    // the two shows whether the look follows the state.
    bool IsSelectedLook(const std::string& uuid) const {
        auto* outline = Widget(uuid).GetParts().Outline.Get();
        return outline && outline->GetGameObject().ActiveSelf();
    }
    std::vector<std::string> SelectedLooks() const {
        std::vector<std::string> uuids;
        for (auto* widget : CardView->Widgets()) {
            auto* outline = widget->GetParts().Outline.Get();
            // The uuid is the object's name without its first five characters, so this depends on
            // how the widgets are named. The list follows the order of the widgets, not the order
            // in which cards were picked.
            if (outline && outline->GetGameObject().ActiveSelf())
                uuids.push_back(widget->GetGameObject().Name().substr(5));
        }
        return uuids;
    }
    // A line the service wrote at that level.
    bool Logged(Platform::LogLevel level, const std::string& message) const {
        const auto lines = Scene.Logs.LinesAt(level);
        // The whole line has to match, made of the service's tag, " | " and the message; part of a
        // message is not found.
        return std::find(lines.begin(), lines.end(), std::string(PlayCardSelectionService::LOG) + " | " + message) != lines.end();
    }
    std::optional<std::vector<std::string>> Picked() { return Cards().Selection().Value(); }

    static Platform::Vector2 Centre(const Platform::GameObject& object) { return CanvasQuery::Centre(object); }
    // A tap on the card's face, where the pointer finds it on screen.
    void TapCard(const std::string& uuid) {
        // Goes through the pointer like a player's tap and not straight to the widget, so a card
        // that is covered does not get it.
        TapCentre(Scene.Loop, Widget(uuid).GetParts().Card.Get()->GetGameObject());
    }
    void TapValidate() { TapCentre(Scene.Loop, ValidateButton().GetGameObject()); }

    static std::shared_ptr<Platform::Sprite> BackSprite(const std::string& name, Platform::Color color) {
        auto texture = std::make_shared<Platform::Texture2D>(name, 4, 4);
        std::vector<uint8_t> pixels;
        // Sixteen pixels of four bytes fill the 4 by 4 texture, in the order red, green, blue,
        // alpha. Channels must lie between 0 and 1, and fractions are cut: 0.30 gives 76.5 and is
        // stored as 76.
        for (int i = 0; i < 16; ++i)
            for (float channel : {color.r, color.g, color.b, color.a}) pixels.push_back(static_cast<uint8_t>(channel * 255.0f));
        texture->SetPixels(std::move(pixels));
        return Platform::Sprite::Create(name, texture);
    }

    std::optional<Root::Parameters::PlayCardSelectionParameters> Parameters;
    std::optional<Helpers::PlayHelpersSceneRecord> Record;
    // Canvas and CardView are borrowed: they point into the objects made in the constructor, and
    // nothing here deletes them.
    Platform::GameObject* Canvas = nullptr;
    PlayCardSelectionController* CardView = nullptr;
    std::shared_ptr<Platform::Sprite> PlayerBack;
    Core::Services::Addressables::AddressablesLibrary Labels;
    // Declared before the credentials, the persistence and the texts, which all take its path. The
    // folder therefore exists when they are built and goes after they are destroyed.
    TempDirectory Data;
    // The path is copied into the lambda, which may run long after this line. The file-only
    // backend keeps the secrets in the temporary folder.
    Core::Systems::Persistance::CredentialStore Credentials{
        "dev1", [data = Data.Path()] {
            return Platform::SecretBackends::OpenAsync(data, Platform::SecretBackends::Probe::FileOnly);
        }};
    // Built from Credentials, so it has to stay below it, and it uses the same "dev1" name.
    Core::Systems::Persistance::PersistanceSystem Persistance{Credentials, (Data.Path() / "data").string(), "dev1"};
    WrittenTexts Texts = SelectionTexts(Data.Path());
};

}  // namespace VMR::Tests::DuelHelpers
