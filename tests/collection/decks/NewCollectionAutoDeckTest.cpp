#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ApplicationShutdown.h"
#include "cards/DeckSelectionWidget.h"
#include "cards/display/SquareCardUIDisplayer.h"
#include "collection/decks/CollectionRootWorld.h"
#include "collection/decks/DecksWorld.h"
#include "collection/decks/NewCollectionAutoDeckController.h"
#include "collection/decks/NewCollectionAutoDeckElementStatWidget.h"
#include "collection/decks/NewCollectionAutoDeckElementWidget.h"
#include "collection/decks/NewCollectionAutoDeckManager.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/shell/CollectionWorld.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionRootScene.h"
#include "contracts/helpers/ColorUtils.h"
#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/toast/ToastService.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/engine/Scene.h"
#include "platform/gfx/Display.h"
#include "platform/image/RgbaImage.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/Text.h"
#include "shell/ShellDoubles.h"
#include "shell/back/BackService.h"
#include "standin/Standin.h"
#include "support/Contrast.h"
#include "support/FrameFile.h"

namespace VMR::Tests::AutoDeck {

using C = Core::Scenes::Main::NewCollection::NewCollectionConsts;
namespace Collection = Core::Scenes::Main::NewCollection;
namespace Wizard = Collection::Branches::AutoDeck;
using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::SpecialAttack;
using Step = Wizard::AutoDeckStepEnum;
using DeckPtr = std::shared_ptr<Collection::DeckModel>;

// The wizard's own English texts, so its pictures show the labels a player reads.
std::string WizardTexts() {
    // Starts from the card texts and adds to them, so the labels of the other collection screens
    // stay available.
    auto texts = boost::json::parse(CARD_TEXTS).as_object();
    // The first pair is spelt out because the list's element type is deduced from it; the bare
    // braces after it convert to that type.
    for (const auto& [key, value] : {std::pair{"back", "Back"}, {"generated", "Your new deck"}, {"name", "Name your deck"}, {"next", "Next"},
                                     {"open", "Open the deck"}, {"save", "Save"}, {"saved", "Deck saved"}, {"title", "Automatic deck"}})
        texts[std::string("collection/auto-deck/") + key] = value;
    // The placeholder takes the whole fraction: filled with 1/6 it gives the "Step 1/6" that the
    // tests compare with.
    texts["collection/deck/auto-step"] = "Step {0}";
    return boost::json::serialize(texts);
}

// The collection root on the stand-in's deck store, entered on the deck list; the wizard opened over it as
// the deck list or the editor opens it.
class AutoDeckTest : public ::testing::Test, protected VMR::Tests::Decks::CollectionRootWorld {
protected:
    // The toast binding has to come before Start, which starts the container. A failed Start is
    // only recorded here, as a constructor cannot end the test.
    AutoDeckTest() : CollectionRootWorld("complete", WizardTexts()) {
        World.App.Bind<Core::Scenes::Context::Toast::ToastService>().AsSingle();
        EXPECT_TRUE(Start());
    }

    // This and the hand-over below resolve from the root scene's container, so the collection must
    // have been entered first; before that Root() has no scene to ask.
    Collection::NewCollectionNavigationService& Branches() { return FromRoot<Collection::NewCollectionNavigationService>(); }
    Collection::NewCollectionAutoDeckService& Handover() { return FromRoot<Collection::NewCollectionAutoDeckService>(); }
    // The cast holds because CollectionRootWorld binds the audio service to RecordingSounds.
    VMR::Tests::Collection::RecordingSounds& Sounds() {
        return static_cast<VMR::Tests::Collection::RecordingSounds&>(World.Resolve<Core::Services::Audio::AudioService>());
    }

    // Waits for navigation and for the blocking overlay, which the base's Settled does not look
    // at. The first six frames give a fresh press time to start its work; without them the wait
    // could find everything idle and end too early. The last six let the screen finish what
    // follows the work.
    bool Settle() {
        Loop.StepFrames(6);
        if (!Loop.RunUntil([&] { return !Nav().IsBusy() && !World.Loading.Blocking; }, 3000)) return false;
        Loop.StepFrames(6);
        return true;
    }
    // The wizard as the deck list opens it (no deck) or as the editor does (the deck being edited).
    bool OpenCollection() {
        World.SignIn(10);
        auto push = Nav().PushAsync(std::string(C::NEW_COLLECTION_ROOT_SCENE), {}, false, false);
        if (!Loop.RunUntil([&] { return push.IsCompleted(); }, 200) || !Settle()) return false;
        // The root alone is not enough: the deck list is brought in as its branch, so that the
        // wizard has a scene to return to.
        auto replace = Branches().ReplaceAsync(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
        return Loop.RunUntil([&] { return replace.IsCompleted(); }, 200) && Settle();
    }
    // Enters the collection only when it is not yet there, so a deck made by EditedDeck can be
    // passed in without loading the root twice. The hand-over is filled before the push so that it
    // is ready when the wizard's scene loads.
    bool OpenWizard(DeckPtr prefilled = nullptr) {
        if (!Root() && !OpenCollection()) return false;
        Handover().SetPreviousSceneName(std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
        Handover().SetPrefilledDeck(prefilled);
        auto open = Branches().PushAsync(std::string(C::NEW_COLLECTION_AUTO_DECK_SCENE));
        if (!Loop.RunUntil([&] { return open.IsCompleted(); }, 200) || !Settle()) return false;
        // Forgets the sounds of getting here, so a test sees just those of its own taps.
        Sounds().Played.clear();
        // An opened scene without element buttons counts as a failure too, since the tests could
        // press nothing on it.
        return Wizard() != nullptr && !GetView().GetElementsWidget().empty();
    }
    // The stand-in's deck with the editor's changes: its first cards only, and the given blast slots. The
    // collection opens first.
    DeckPtr EditedDeck(size_t cards, std::vector<SpecialAttack> blasts) {
        // The deck builder service lives in the root's container, hence the collection is opened
        // before the deck is fetched.
        if (!Root() && !OpenCollection()) return nullptr;
        auto deck = World.Run(FromRoot<Collection::NewCollectionDeckBuilderService>().GetDeckFindOneAsync("deck-embers", {}));
        if (!deck) return nullptr;
        auto all = deck->GetAllCardModels();
        // The smaller of the two sizes is used because resize would otherwise grow the list with
        // empty models: asking for 12 cards of a deck of 9 keeps the 9.
        all.resize(std::min(all.size(), cards));
        deck->SetCardModels(all);
        deck->SpecialAttacks = std::make_shared<Collection::DeckModel::SpecialAttackList>();
        // The slots are numbered from 0, so three blasts get 0, 1 and 2. An empty list of blasts
        // leaves an empty slot list, not a null one.
        for (size_t i = 0; i < blasts.size(); ++i)
            deck->SpecialAttacks->push_back(Collection::SAModel{blasts[i], nullptr, static_cast<int32_t>(i), true, ""});
        return deck;
    }

    // Null while the wizard is not loaded. The accessors below dereference it, so they may be
    // called only while the wizard is open, and what they return must not be used after it closes.
    Platform::Scene* Wizard() { return Scenes().GetSceneByName(C::NEW_COLLECTION_AUTO_DECK_SCENE); }
    // The return type still finds the namespace although a method has the same name, because
    // lookup before a double colon ignores functions.
    Wizard::NewCollectionAutoDeckController& GetView() { return Wizard()->Container()->Resolve<Wizard::NewCollectionAutoDeckController>(); }
    const Wizard::NewCollectionAutoDeckController::Parts& Ui() { return GetView().GetParts(); }
    Wizard::NewCollectionAutoDeckManager& Manager() { return Wizard()->Container()->Resolve<Wizard::NewCollectionAutoDeckManager>(); }
    Step Current() { return Manager().CurrentStep(); }

    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 50) and (300,
    // 90) give (200, 70). The tap is a point on the screen and not a call on the button, so the
    // object has to be on screen and laid out. Two frames then let the input be handled.
    void Tap(const Platform::GameObject& object) {
        const auto& rect = static_cast<const Platform::RectTransform&>(object.GetTransform());
        const auto corners = rect.GetWorldCorners();
        Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Loop.StepFrames(2);
    }
    // Each tap toggles the element, so a second one on the same button takes it out again. A
    // missing button is recorded as a failure, but the test goes on.
    void TapElement(CardElement element) {
        for (auto* widget : GetView().GetElementsWidget())
            if (widget->Element() == element) return Tap(widget->Button()->GetParts().Button->GetGameObject());
        ADD_FAILURE() << "no button for the element";
    }
    Wizard::NewCollectionAutoDeckElementWidget* ElementButton(CardElement element) {
        for (auto* widget : GetView().GetElementsWidget())
            if (widget->Element() == element) return widget;
        return nullptr;
    }
    // Reads the label the player sees, not the manager's number. The question mark for an element
    // without a row makes the comparison fail with a readable value.
    std::string Share(CardElement element) {
        for (const auto& stat : Ui().ElementStats)
            if (stat->Element == element) return stat->GetGameObject().GetTransform().Find("Share")->GetGameObject().GetComponent<Platform::Text>()->GetText();
        return "?";
    }
    bool NextClickable() { return Ui().NextButton->Interactable(); }
    // Next as the player presses it, then the frames a step takes (the blast panel focuses a frame later).
    void Next() {
        // A failed assertion in this helper leaves only the helper; the calling test carries on
        // with its next line.
        Tap(Ui().NextButton->GetGameObject());
        ASSERT_TRUE(Settle());
    }
    void Back() {
        Tap(Ui().BackButton->GetGameObject());
        ASSERT_TRUE(Settle());
    }
    // Reads the last DeckAutoDeck request. The result is empty when nothing was sent or the field
    // is absent, so an expected non-empty list also proves that a request went out.
    std::vector<std::string> SentStrings(const std::string& field) {
        std::vector<std::string> values;
        const auto sent = World.Sent("DeckAutoDeck");
        if (const auto* list = sent.if_contains(field); list && list->is_array())
            for (const auto& value : list->as_array()) values.emplace_back(value.as_string());
        return values;
    }
    // Gives the levels in the order sent. The number is converted because parsed JSON may hold it
    // as a signed or an unsigned integer.
    std::vector<int64_t> SentLevels() {
        std::vector<int64_t> levels;
        const auto sent = World.Sent("DeckAutoDeck");
        if (const auto* list = sent.if_contains("specialAttacks"); list && list->is_array())
            for (const auto& blast : list->as_array()) levels.push_back(blast.at("level").to_number<int64_t>());
        return levels;
    }
    const boost::json::object* StoredDeck(const std::string& uuid) {
        for (const auto& deck : World.Server().Decks().Decks())
            if (deck.at("uuid").as_string() == uuid) return &deck;
        return nullptr;
    }
    // From the elements to the generated deck, naming it on the way when the wizard asks.
    void WalkToGenerated(CardElement element = CardElement::AIR, const std::string& name = "Auto deck") {
        // Meant for a freshly opened wizard, where the tap selects the element; on one already
        // chosen it would remove it.
        TapElement(element);
        // The longest way takes five presses: three blast levels, the name and the generated deck.
        // The limit of six leaves one spare and ends the loop if the wizard gets stuck, and the
        // assertion after it then reports that.
        for (int guard = 0; guard < 6 && Current() != Step::Generated; ++guard) {
            // The name has to be typed before the press, since Next cannot be clicked while the
            // name is empty.
            if (Current() == Step::Name) Ui().NameInput->SetText(name);
            Next();
        }
        ASSERT_EQ(Current(), Step::Generated);
    }

};

// One way into the wizard with the path expected from it.
struct EntryCase {
    const char* Name;
    // No deck: opened from the deck list; otherwise the edited deck's blast slots.
    bool Prefilled;
    // Read only for a prefilled entry; the deck list case leaves it empty.
    std::vector<SpecialAttack> Blasts;
    // The step reached after each press of Next, so Elements, where the walk starts, is not in it
    // and Generated comes last.
    std::vector<Step> Forward;
    // Back must return to the last step that was really shown, which depends on the steps skipped:
    // with three blasts in place it is Elements.
    Step BackFromGenerated;
};

// The parameter interface is mixed in on its own because the fixture already derives from the test
// base class; TestWithParam would bring in a second one.
class AutoDeckEntryTest : public AutoDeckTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AutoDeckEntryTest, TheStepsFollowTheEntryAndTheLastAlwaysReadsSixOfSix) {
    const EntryCase& entry = GetParam();
    // EditedDeck runs first, as an argument, and has already entered the collection when
    // OpenWizard looks for the root.
    ASSERT_TRUE(OpenWizard(entry.Prefilled ? EditedDeck(12, entry.Blasts) : nullptr));
    EXPECT_EQ(Current(), Step::Elements);
    EXPECT_EQ(Ui().StepText->GetText(), "Step 1/6");
    EXPECT_FALSE(NextClickable()) << "no element chosen yet";
    EXPECT_FALSE(Ui().DeckContainer->ActiveSelf());
    TapElement(CardElement::FIRE);
    EXPECT_TRUE(NextClickable());

    std::vector<Step> walked;
    // Records where each press leads instead of expecting a step at once, so a wrong path shows up
    // whole in the comparison below.
    for (int guard = 0; guard < 6 && Current() != Step::Generated; ++guard) {
        if (Current() == Step::Name) {
            EXPECT_FALSE(NextClickable()) << "an empty name";
            Ui().NameInput->SetText("Auto deck");
            EXPECT_TRUE(NextClickable());
        }
        Next();
        walked.push_back(Current());
        EXPECT_TRUE(Ui().DeckContainer->ActiveSelf());
        // The range test relies on the three blast steps standing next to each other in the enum,
        // in level order.
        EXPECT_EQ(Ui().BlastContainer->ActiveSelf(), Current() >= Step::BlastLevelOne && Current() <= Step::BlastLevelThree);
        EXPECT_EQ(Ui().NameContainer->ActiveSelf(), Current() == Step::Name);
    }
    // The step text is read after the path is known: an entry with all its blasts goes from 1/6 to
    // 6/6 in a single press, as the count stays six whatever is skipped.
    EXPECT_EQ(walked, entry.Forward);
    EXPECT_EQ(Ui().StepText->GetText(), "Step 6/6");
    EXPECT_TRUE(Ui().GeneratedDeckContainer->ActiveSelf());
    EXPECT_TRUE(Ui().SaveDeckButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Ui().NextButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Ui().ElementsContainer->ActiveSelf());

    // Stepping back must only change the screen. The count of one shows that the deck was asked
    // for once, on arrival, and not again on leaving.
    Back();
    EXPECT_EQ(Current(), entry.BackFromGenerated);
    EXPECT_FALSE(Ui().GeneratedDeckContainer->ActiveSelf());
    EXPECT_EQ(World.Count("DeckAutoDeck"), 1u);
}

// The name step belongs to the deck list entry alone, as an edited deck brings its name. Two
// blasts of three still lead through all three blast steps, while three blasts skip them together.
// The last argument turns each case's name into the test's suffix, so names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, AutoDeckEntryTest,
    ::testing::Values(EntryCase{"DeckList", false, {}, {Step::BlastLevelOne, Step::BlastLevelTwo, Step::BlastLevelThree, Step::Name, Step::Generated},
                                Step::Name},
                      EntryCase{"EditorBlastMissing",
                                true,
                                {SpecialAttack::SA_FIREBALL, SpecialAttack::SA_HACK},
                                {Step::BlastLevelOne, Step::BlastLevelTwo, Step::BlastLevelThree, Step::Generated},
                                Step::BlastLevelThree},
                      EntryCase{"EditorThreeBlasts",
                                true,
                                {SpecialAttack::SA_FIREBALL, SpecialAttack::SA_HACK, SpecialAttack::SA_GRAVITATIONAL_WAVE},
                                {Step::Generated},
                                Step::Elements}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.Name); });

TEST_F(AutoDeckTest, ElementSharesFollowTheChosenElements) {
    ASSERT_TRUE(OpenWizard());
    // Fire goes in, water goes in, then fire comes out again, which leaves water alone with the
    // full share.
    for (CardElement element : {CardElement::FIRE, CardElement::WATER, CardElement::FIRE}) TapElement(element);
    EXPECT_EQ(Manager().SelectedElements(), (std::vector<CardElement>{CardElement::WATER}));
    EXPECT_EQ(Share(CardElement::WATER), "100%");
    EXPECT_EQ(Share(CardElement::FIRE), "0%");
    EXPECT_EQ(Share(CardElement::AIR), "0%");
    EXPECT_TRUE(NextClickable());
    // Two selecting sounds and one closing sound, in tap order: the third tap removes an element
    // and must sound different.
    EXPECT_EQ(Sounds().Played, (std::vector<std::string>{"sfx-ui-click-global", "sfx-ui-click-global", "sfx-ui-click-close-global"}));
    EXPECT_TRUE(ElementButton(CardElement::WATER)->IsChosen());
    EXPECT_FALSE(ElementButton(CardElement::FIRE)->IsChosen());

    // Emptying the selection also prepares the next part, where one tap on each button has to add
    // it.
    TapElement(CardElement::WATER);
    EXPECT_FALSE(NextClickable()) << "the last element removed";
    EXPECT_EQ(Share(CardElement::WATER), "0%");

    for (auto* widget : GetView().GetElementsWidget()) Tap(widget->Button()->GetParts().Button->GetGameObject());
    EXPECT_EQ(Manager().SelectedElements().size(), 7u);
    // An even share of seven is 14.28, shown as 14%. The shares are cut to whole numbers one by
    // one, so together they make 98 and not 100.
    for (const auto& stat : Ui().ElementStats) EXPECT_EQ(Share(stat->Element), "14%");
    // Four of the seven are taken out, leaving fire, water and life at a third each, shown as 33%.
    TapElement(CardElement::LIGHT);
    TapElement(CardElement::DARK);
    TapElement(CardElement::AIR);
    TapElement(CardElement::EARTH);
    EXPECT_EQ(Share(CardElement::FIRE), "33%") << "three left";
    EXPECT_EQ(Share(CardElement::DARK), "0%");
}

TEST_F(AutoDeckTest, TheEditedDeckKeepsItsNameIdAndCardsAndTheSaveWritesOverIt) {
    const DeckPtr edited = EditedDeck(10, {SpecialAttack::SA_FIREBALL});
    ASSERT_NE(edited, nullptr);
    // The ids are copied before the wizard opens, because the deck is shared with it and could be
    // changed by it.
    std::vector<std::string> kept;
    for (const auto& card : edited->GetAllCardModels()) kept.push_back(*card->Uuid);
    ASSERT_TRUE(OpenWizard(edited));
    WalkToGenerated(CardElement::WATER);
    // Compares the order as well as the contents.
    EXPECT_EQ(SentStrings("cardsUuids"), kept) << "battle cards, then field cards";
    EXPECT_EQ(SentStrings("elements"), (std::vector<std::string>{"WATER"}));
    // The deck came with one blast, yet the walk through the three blast steps sends a full set of
    // levels.
    EXPECT_EQ(SentLevels(), (std::vector<int64_t>{1, 2, 3}));

    const DeckPtr generated = Manager().GeneratedAutoDeck();
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->Name, edited->Name);
    EXPECT_EQ(generated->Uuid, std::optional<std::string>("deck-embers"));
    // The server may add cards, so the kept ones are looked up in a set instead of comparing
    // lists. As a set drops repeats, the widget count below also fails if a card id comes twice.
    std::set<std::string> ids;
    for (const auto& card : generated->GetAllCardModels()) ids.insert(*card->Uuid);
    for (const auto& uuid : kept) EXPECT_TRUE(ids.count(uuid)) << uuid << " kept by the server";
    EXPECT_EQ(GetView().Cards().size(), ids.size());
    EXPECT_FALSE(World.Loading.Blocking);

    // Counted before the save: an unchanged number afterwards, with no create request, shows that
    // the deck was written over and not added.
    const size_t decks = World.Server().Decks().Decks().size();
    Tap(Ui().SaveDeckButton->GetGameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckCreateOne"), 0u);
    EXPECT_EQ(World.Sent("DeckUpdateOne").at("uuid").as_string(), "deck-embers");
    EXPECT_EQ(World.Server().Decks().Decks().size(), decks);
    const auto* stored = StoredDeck("deck-embers");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->at("cards").as_array().size(), ids.size());
    EXPECT_TRUE(Ui().SavedDeckContainer->ActiveSelf());
    EXPECT_EQ(FromRoot<Core::Services::Layout::LayoutService>().Footer().Value(), nullptr) << "the footer hidden";
}

TEST_F(AutoDeckTest, SkippedBlastStepsSendTheDecksOwnListWithItsLevelsWrittenIn) {
    const DeckPtr edited = EditedDeck(8, {SpecialAttack::SA_FIREBALL, SpecialAttack::SA_HACK, SpecialAttack::SA_GRAVITATIONAL_WAVE});
    ASSERT_NE(edited, nullptr);
    // Holds the same list as the deck, not a copy, so levels written by the wizard can be seen
    // through it later.
    const auto list = edited->SpecialAttacks;
    ASSERT_TRUE(OpenWizard(edited));
    TapElement(CardElement::AIR);
    Next();
    ASSERT_EQ(Current(), Step::Generated);
    EXPECT_EQ(SentLevels(), (std::vector<int64_t>{1, 2, 3}));
    const auto sent = World.Sent("DeckAutoDeck").at("specialAttacks").as_array();
    // Must stop the test on a wrong size, since the lines below index into the array.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].at("name").as_string(), "SA_FIREBALL");
    EXPECT_EQ(sent[2].at("name").as_string(), "SA_GRAVITATIONAL_WAVE");
    std::vector<int32_t> written;
    // An empty slot is read as -1, which fails the comparison instead of dereferencing nothing.
    for (const auto& slot : *list) written.push_back(slot ? slot->Level : -1);
    EXPECT_EQ(written, (std::vector<int32_t>{1, 2, 3})) << "the deck's own list now holds level numbers";
    ASSERT_NE(Manager().GeneratedAutoDeck(), nullptr);
    // Compares pointers: the generated deck has to share this very list, and an equal copy would
    // not do.
    EXPECT_EQ(Manager().GeneratedAutoDeck()->SpecialAttacks, list);
}

TEST_F(AutoDeckTest, GoingBackAndForwardAsksAgainAndReplacesTheCards) {
    ASSERT_TRUE(OpenWizard());
    WalkToGenerated();
    // A copy of the view's handles, which stays valid as a list after the view replaces its cards
    // and can then tell whether the widgets are gone.
    const auto first = GetView().Cards();
    ASSERT_FALSE(first.empty());
    Back();
    EXPECT_EQ(Current(), Step::Name);
    Next();
    EXPECT_EQ(Current(), Step::Generated);
    // Returning to the last step sends a new request each time; the earlier answer is not reused.
    EXPECT_EQ(World.Count("DeckAutoDeck"), 2u);
    const auto second = GetView().Cards();
    EXPECT_EQ(second.size(), first.size());
    for (const auto& old : first) EXPECT_EQ(old.Get(), nullptr) << "every card widget of the first deck destroyed";
    // Walking back and forward must not add to the selection, so the second request still names
    // one element.
    EXPECT_EQ(SentStrings("elements"), (std::vector<std::string>{"AIR"}));
}

TEST_F(AutoDeckTest, NoDeckFromTheServerClosesTheOverlayAndOffersNoSave) {
    ASSERT_TRUE(OpenWizard());
    // Replaces just the next answer to this operation, so it is queued before the walk that asks,
    // and the later request gets a normal deck.
    World.Server().Api().AnswerOnce("DeckAutoDeck", Standin::GraphQLEndpoint::ErrorsDocument({"AUTO_DECK_FAILED"}));
    WalkToGenerated();
    EXPECT_EQ(Manager().GeneratedAutoDeck(), nullptr);
    EXPECT_FALSE(World.Loading.Blocking);
    // The overlay is closed at this point either way, so the recorded calls are needed to show
    // that it was used at all.
    EXPECT_FALSE(World.Loading.Calls.empty());
    EXPECT_FALSE(Ui().SaveDeckButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(GetView().Cards().empty());
    EXPECT_EQ(Ui().StepText->GetText(), "Step 6/6");
    // Back and forward again asks once more, and a deck this time brings the save back.
    Back();
    Next();
    EXPECT_NE(Manager().GeneratedAutoDeck(), nullptr);
    EXPECT_TRUE(Ui().SaveDeckButton->GetGameObject().ActiveSelf());
}

TEST_F(AutoDeckTest, ACreatedDeckWhoseSaveFailsStaysEmptyAndTheWizardStaysOnItsDeck) {
    ASSERT_TRUE(OpenWizard());
    WalkToGenerated(CardElement::AIR, "Blaze");
    const size_t decks = World.Server().Decks().Decks().size();
    // Saving a new deck takes two requests, one that creates it and one that writes its cards.
    // Failing the second leaves the first one's result behind, which is the state checked here.
    World.Server().Api().AnswerOnce("DeckUpdateOne", Standin::GraphQLEndpoint::ErrorsDocument({"SOMETHING_WRONG"}));
    Tap(Ui().SaveDeckButton->GetGameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(World.Count("DeckCreateOne"), 1u);
    // Has to hold before back() is used, because the new deck is taken to be the last in the list.
    ASSERT_EQ(World.Server().Decks().Decks().size(), decks + 1);
    const auto& created = World.Server().Decks().Decks().back();
    EXPECT_EQ(created.at("name").as_string(), "Blaze");
    EXPECT_TRUE(created.at("cards").as_array().empty()) << "left empty on the server";
    EXPECT_FALSE(Ui().SavedDeckContainer->ActiveSelf());
    EXPECT_EQ(Current(), Step::Generated);
    EXPECT_TRUE(Ui().SaveDeckButton->GetGameObject().ActiveSelf()) << "the player may save again";
    EXPECT_FALSE(World.Loading.Blocking);
    EXPECT_NE(FromRoot<Core::Services::Layout::LayoutService>().Footer().Value(), nullptr);
}

TEST_F(AutoDeckTest, TheSavedDeckOpensOnItsPage) {
    ASSERT_TRUE(OpenWizard());
    WalkToGenerated(CardElement::AIR, "Blaze");
    Tap(Ui().SaveDeckButton->GetGameObject());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Ui().SavedDeckContainer->ActiveSelf());
    // Copied out while the wizard is open: after the tap that opens the deck its scene is gone,
    // and the manager can no longer be reached.
    const auto uuid = Manager().GeneratedAutoDeck()->Uuid;
    ASSERT_TRUE(uuid.has_value());
    const auto* stored = StoredDeck(*uuid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->at("name").as_string(), "Blaze");
    EXPECT_FALSE(stored->at("cards").as_array().empty());
    Tap(Ui().OpenSavedDeckButton->GetGameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Wizard(), nullptr);
    EXPECT_NE(Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_CONTENT_SCENE), nullptr);
    // The id passed on to the collection must be that of the saved deck, not merely some deck's
    // page being open.
    EXPECT_EQ(FromRoot<Collection::NewCollectionConsultationService>().DeckUuidOpen, uuid);
}

TEST_F(AutoDeckTest, BackOnTheElementsReturnsToThePreviousSceneAndDropsTheHandedDeck) {
    // A deck without blasts makes the first press lead to a blast step, so there is one step to
    // come back from.
    ASSERT_TRUE(OpenWizard(EditedDeck(5, {})));
    TapElement(CardElement::FIRE);
    Next();
    EXPECT_EQ(Current(), Step::BlastLevelOne);
    Back();
    EXPECT_EQ(Current(), Step::Elements);
    // The same button now closes the wizard, as there is no earlier step.
    Back();
    EXPECT_EQ(Wizard(), nullptr);
    EXPECT_NE(Scenes().GetSceneByName(C::NEW_COLLECTION_DECK_SELECTION_SCENE), nullptr);
    // The handed deck is cleared on leaving while the previous scene's name stays, so a later
    // entry does not start from an old deck.
    EXPECT_EQ(Handover().PrefilledAutoDeck, nullptr);
    EXPECT_EQ(Handover().PreviousSceneName, std::string(C::NEW_COLLECTION_DECK_SELECTION_SCENE));
    EXPECT_EQ(World.Count("DeckAutoDeck"), 0u) << "nothing asked before the last step";
}


// The screen's box of an object, in pixels from the bottom left.
struct ScreenBox {
    float Left, Bottom, Right, Top;
    static ScreenBox Of(const Platform::GameObject& object) {
        const auto corners = static_cast<const Platform::RectTransform&>(object.GetTransform()).GetWorldCorners();
        // Taking the smaller and larger value of each pair keeps Left below Right and Bottom below
        // Top, which both tests below rely on, even for a mirrored object.
        return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y), std::max(corners[0].x, corners[2].x),
                std::max(corners[0].y, corners[2].y)};
    }
    // Allows one pixel of overhang on each side, so fractions from the layout do not count as
    // leaving the box.
    bool Holds(const ScreenBox& inner) const {
        return inner.Left >= Left - 1 && inner.Right <= Right + 1 && inner.Bottom >= Bottom - 1 && inner.Top <= Top + 1;
    }
    // Boxes must overlap by more than a pixel in both directions. With one ending at 100, a
    // neighbour starting at 99.5 only touches it, and one starting at 98 meets it if their heights
    // overlap too.
    bool Meets(const ScreenBox& other) const {
        return Left < other.Right - 1 && other.Left < Right - 1 && Bottom < other.Top - 1 && other.Bottom < Top - 1;
    }
};

using Tests::Contrast;

// A point well inside each element's shape, as a share of the picture's half size.
Platform::Vector2 InsideShape(CardElement element) {
    // Positive y is up. On a picture 100 pixels wide, 0.68 lies 34 pixels right of the centre.
    switch (element) {
        case CardElement::AIR: return {0.68f, 0};
        case CardElement::DARK: return {-0.6f, 0};
        case CardElement::FIRE: return {0, -0.3f};
        case CardElement::WATER: return {0, 0.3f};
        default: return {0, 0};
    }
}

// The steps a player sees longest, drawn off-screen: set VMR_AUTO_DECK_SCREENSHOT to a path prefix to
// keep the pictures.
TEST_F(AutoDeckTest, TheElementsGeneratedAndSavedStepsDrawTheirPartsInsideTheirBoxes) {
    // Opened before the wizard, so that its screens are drawn from their first frame.
    auto display = Platform::Display::Open(World.Cards.Extras->Shell.World);
    ASSERT_EQ(display->GetMode(), Platform::Display::Mode::Offscreen);
    ASSERT_TRUE(OpenWizard());
    const char* keep = std::getenv("VMR_AUTO_DECK_SCREENSHOT");
    // Steps the loop before reading, so the frame shows the latest change. The file is written
    // only when the variable is set, and the checks run in either case.
    const auto picture = [&](const std::string& step) {
        Loop.StepFrames(3);
        Platform::RgbaImage frame = display->ReadFrame();
        if (keep) VMR::Tests::WritePng(frame, std::string(keep) + "-" + step + ".png");
        return frame;
    };
    // Screen points count from the bottom and image rows from the top, so y is turned over: at a
    // height of 1080, point 0 is row 1079 and point 1079 is row 0.
    const auto pixel = [](const Platform::RgbaImage& frame, Platform::Vector2 point) {
        return frame.GetPixel(static_cast<int>(point.x), frame.Height() - 1 - static_cast<int>(point.y));
    };
    const std::set<CardElement> chosen{CardElement::FIRE, CardElement::WATER, CardElement::DARK};
    for (CardElement element : chosen) TapElement(element);

    {
        SCOPED_TRACE("elements");
        const auto frame = picture("elements");
        std::set<std::vector<uint8_t>> shapes;
        std::map<CardElement, std::shared_ptr<Platform::Sprite>> art;
        for (auto* widget : GetView().GetElementsWidget()) {
            const CardElement element = widget->Element();
            const Platform::Image* icon = widget->Button()->GetParts().Element.Get();
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(icon->GetSprite(), nullptr);
            const auto& pixels = icon->GetSprite()->GetTexture()->Pixels();
            std::vector<uint8_t> alpha;
            // Keeps every fourth byte, the alpha of each RGBA pixel, so two pictures that differ
            // in colour alone count as one shape.
            for (size_t i = 3; i < pixels.size(); i += 4) alpha.push_back(pixels[i]);
            shapes.insert(std::move(alpha));
            // Remembered for the share rows below, which must show the same sprite object.
            art[element] = icon->GetSprite();
            // Drawn in its element's colour when chosen, faded over the slot otherwise.
            const ScreenBox box = ScreenBox::Of(icon->GetGameObject());
            const Platform::Vector2 share = InsideShape(element);
            const auto drawn = pixel(frame, {(box.Left + box.Right) / 2 + share.x * (box.Right - box.Left) / 2,
                                             (box.Bottom + box.Top) / 2 + share.y * (box.Top - box.Bottom) / 2});
            const Platform::Color colour = Core::Utils::ColorUtils::GetColorFromElement(element);
            // Adds up the differences of the three channels, from 0 for the same colour to at most
            // 765. The gap between the two limits, 40 and 90, makes a half-faded picture fail in
            // both cases.
            const int distance = std::abs(drawn.R - static_cast<int>(colour.r * 255)) + std::abs(drawn.G - static_cast<int>(colour.g * 255)) +
                                 std::abs(drawn.B - static_cast<int>(colour.b * 255));
            if (chosen.count(element))
                EXPECT_LT(distance, 40) << static_cast<int>(element);
            else
                EXPECT_GT(distance, 90) << static_cast<int>(element);
        }
        EXPECT_EQ(shapes.size(), 7u) << "a shape of its own for every element";
        const ScreenBox elements = ScreenBox::Of(*Ui().ElementsContainer.Get());
        for (const auto& stat : Ui().ElementStats) {
            const auto& row = stat->GetGameObject().GetTransform();
            const auto* image = row.Find("Image")->GetGameObject().GetComponent<Platform::Image>();
            EXPECT_EQ(image->GetSprite(), art[stat->Element]) << "the share shows its element's picture";
            const auto* label = row.Find("Element")->GetGameObject().GetComponent<Platform::Text>();
            const ScreenBox name = ScreenBox::Of(label->GetGameObject());
            EXPECT_TRUE(elements.Holds(ScreenBox::Of(stat->GetGameObject())));
            EXPECT_FALSE(name.Meets(ScreenBox::Of(image->GetGameObject())));
            EXPECT_FALSE(name.Meets(ScreenBox::Of(row.Find("Share")->GetGameObject())));
            // The name's end, past its short text, shows what the name is read against.
            const auto behind = pixel(frame, {name.Right - 4, (name.Bottom + name.Top) / 2});
            EXPECT_GE(Contrast(label->GetColor(), behind), 4.5) << label->GetText() << (stat->IsSelected ? " chosen" : " not chosen");
        }
    }

    // A full deck: thirty prints of a card the test catalogue knows.
    const auto* embers = StoredDeck("deck-embers");
    ASSERT_NE(embers, nullptr);
    boost::json::array full;
    // The copies share one stored card but get ids from print-0 to print-29, so the wizard
    // receives thirty separate cards.
    for (int i = 0; i < 30; ++i) {
        boost::json::object card = embers->at("cards").as_array().front().as_object();
        card["uuid"] = "print-" + std::to_string(i);
        full.push_back(std::move(card));
    }
    // Queued now, because the request goes out only on reaching the last step, several presses
    // further on.
    World.Server().Api().AnswerOnce("DeckAutoDeck", boost::json::serialize(boost::json::object{{"data", {{"deckAutoDeck", full}}}}));
    TapElement(CardElement::LIFE);
    Next();
    ASSERT_EQ(Current(), Step::BlastLevelOne);
    {
        SCOPED_TRACE("blast");
        const auto frame = picture("blast");
        // The tile waits for its deck: no box picture yet, and no white block in its place.
        const auto* box = Ui().DeckWidget->GetTransform().Find("Deck/Box");
        ASSERT_NE(box, nullptr);
        const ScreenBox place = ScreenBox::Of(box->GetGameObject());
        const auto drawn = pixel(frame, {(place.Left + place.Right) / 2, (place.Bottom + place.Top) / 2});
        // White would add up to 765, so a sum below 300 means the dark background shows through.
        EXPECT_LT(drawn.R + drawn.G + drawn.B, 300);
    }
    for (int guard = 0; guard < 6 && Current() != Step::Generated; ++guard) {
        if (Current() == Step::Name) Ui().NameInput->SetText("Auto deck");
        Next();
    }
    ASSERT_EQ(Current(), Step::Generated);
    {
        SCOPED_TRACE("generated");
        picture("generated");
        ASSERT_EQ(GetView().Cards().size(), 30u);
        // The area around the card container is measured, not the container itself, since that is
        // the space the cards may fill.
        const ScreenBox frame = ScreenBox::Of(Ui().CardContainer->Parent()->GetGameObject());
        for (const auto& card : GetView().Cards()) EXPECT_TRUE(frame.Holds(ScreenBox::Of(card->GetGameObject())));
        EXPECT_TRUE(ScreenBox::Of(*Ui().GeneratedDeckContainer.Get()).Holds(frame));
        Platform::GameObject& title = Ui().GeneratedDeckContainer->GetTransform().Find("Title")->GetGameObject();
        // These parts stand around the card area and must not be covered by it; the object's name
        // in the message tells which one was.
        for (const Platform::GameObject* other : {&Ui().SaveDeckButton->GetGameObject(), &Ui().BackButton->GetGameObject(),
                                                  &Ui().StepText->GetGameObject(), &Ui().DeckWidget->GetGameObject(), &title})
            EXPECT_FALSE(frame.Meets(ScreenBox::Of(*other))) << other->Name();
    }

    Tap(Ui().SaveDeckButton->GetGameObject());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Ui().SavedDeckContainer->ActiveSelf());
    {
        SCOPED_TRACE("saved");
        const auto frame = picture("saved");
        // The panel is reached as the parent of the deck tile, so the tile has to stay its direct
        // child.
        const auto& panel = Ui().SavedDeckWidget->GetTransform().Parent()->GetGameObject();
        const ScreenBox box = ScreenBox::Of(panel);
        const ScreenBox tile = ScreenBox::Of(Ui().SavedDeckWidget->GetGameObject());
        const ScreenBox open = ScreenBox::Of(Ui().OpenSavedDeckButton->GetGameObject());
        const ScreenBox title = ScreenBox::Of(panel.GetTransform().Find("Title")->GetGameObject());
        for (const ScreenBox& part : {tile, open, title}) EXPECT_TRUE(box.Holds(part));
        EXPECT_FALSE(tile.Meets(open));
        EXPECT_FALSE(tile.Meets(title));
        // The shade dims the wizard beside the panel.
        const auto shade = pixel(frame, {box.Left - 40, (box.Bottom + box.Top) / 2});
        EXPECT_LT(shade.R + shade.G + shade.B, 60);
    }
    // Closes the display while the world it was opened on still exists.
    display.reset();
}

}  // namespace VMR::Tests::AutoDeck
