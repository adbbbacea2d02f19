#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "matchmaking/PickerWorld.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "platform/io/FileBytes.h"

namespace VMR::Tests::Picker {
namespace {

using DTO::TcgCommon::SpecialAttack;

class DeckPickerTest : public PickerWorld {};

// The remembered id comes back unchecked: no request goes out that could tell whether the server
// still has such a deck. The ten frames afterwards would reveal an overlay or a request that
// started late.
TEST_F(DeckPickerTest, ARememberedDeckIsReturnedAtOnceWithoutOverlayOrRequest) {
    Start("deck-vanished");
    auto pick = Pick();
    ASSERT_TRUE(pick.IsCompleted()) << "no frame passes";
    EXPECT_EQ(pick.Result(), "deck-vanished");
    Loop.StepFrames(10);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(DeckRequests(), 0u);
}

TEST_F(DeckPickerTest, WithoutOneTheOverlayOffersTheCompleteDecksInServerOrderAndATapIsStored) {
    Start();
    auto pick = Pick();
    ASSERT_TRUE(Listed());
    const auto* request = Server.Api().Last("DeckFindMany");
    ASSERT_NE(request, nullptr);
    // Both filters must reach the server as request input; the tile count below shows that an
    // incomplete deck is missing from the overlay too.
    const auto& input = request->Variables.as_object().at("input").as_object();
    EXPECT_EQ(input.at("isComplete"), boost::json::value(true));
    EXPECT_EQ(input.at("isValidForRanked"), boost::json::value(true));

    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u) << "the deck the server marks incomplete is left out";
    std::vector<std::string> names;
    for (auto* tile : tiles) names.push_back(TextAt(*tile, "Deck/Info/Name"));
    // The markup in the second name is expected as plain characters, exactly as the server sent
    // it.
    EXPECT_EQ(names, (std::vector<std::string>{"Embers", "Gale <b>Riders</b>", "Stone"}));
    EXPECT_EQ(TextAt(*tiles[1], "Deck/Info/Power"), "0");
    for (auto* tile : tiles) EXPECT_FALSE(ShownAt(*tile, "Deck/Check")) << "nothing is remembered";
    EXPECT_FALSE(Shown("NoDeckText"));

    Tap(*tiles[1]);
    ASSERT_TRUE(Finish(pick));
    EXPECT_EQ(pick.Result(), "deck-gale");
    // The tap has to arrive in the account file as well as in the service's value, since the next
    // run reads the file and this run reads the value.
    EXPECT_EQ(StoredDeck(), std::optional<std::string>("deck-gale"));
    EXPECT_EQ(Service().SelectedDeck().Value(), std::optional<std::string>("deck-gale"));
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(Service().IsSelecting);
}

// A quit must give back the remembered deck without saving it again. Changing the file behind the
// service's back makes such a save visible, because it would replace the new text.
TEST_F(DeckPickerTest, TheRememberedTileIsMarkedAndAQuitReturnsItUnwritten) {
    Start("deck-stone");
    auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), {});
    ASSERT_TRUE(Listed());
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_FALSE(ShownAt(*tiles[0], "Deck/Check"));
    EXPECT_FALSE(ShownAt(*tiles[1], "Deck/Check"));
    EXPECT_TRUE(ShownAt(*tiles[2], "Deck/Check"));
    // A write now would put the remembered value back over this one.
    WriteAccountFile("written-elsewhere");
    FooterQuit();
    ASSERT_TRUE(Finish(pick));
    EXPECT_EQ(pick.Result(), "deck-stone");
    EXPECT_EQ(StoredDeck(), std::optional<std::string>("written-elsewhere"));
    EXPECT_FALSE(OverlayOpen());
}

// However the overlay ends, the footer of the screen below it comes back: the quit footer was the overlay's own.
TEST_F(DeckPickerTest, TheFooterOfTheScreenBelowComesBackWhenTheOverlayGoes_ByATapOrAQuit) {
    using Core::Services::Layout::LayoutFooterModel;
    using Core::Services::Layout::LayoutFooterTab;
    Start();
    // The tap of the first round stores a deck. The second round still gets its overlay, because
    // SelectDeckAsync does not stop at a remembered deck.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "tap");
        // Each time another tab, so that the footer shown before differs.
        const auto below = std::make_shared<const LayoutFooterModel>(quit ? LayoutFooterTab::Shop : LayoutFooterTab::Arena);
        // Must be shown before the selection starts, as this is the footer that the overlay
        // replaces and later has to restore.
        Layout().ShowFooter(below);
        auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), {});
        ASSERT_TRUE(Listed());
        const auto shown = Layout().Footer().Value();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsQuitOnly()) << "the overlay shows its quit footer";
        if (quit)
            FooterQuit();
        else
            Tap(*Tiles()[0]);
        ASSERT_TRUE(Finish(pick));
        EXPECT_FALSE(OverlayOpen());
        // Compares the pointers, so the very model shown before has to return, not just one with
        // the same tab.
        EXPECT_EQ(Layout().Footer().Value(), below);
    }
}

// One way in which the server gives no decks: Name becomes part of the test's name, and Script
// sets the answer before the selection asks for it.
struct NoDeckCase {
    const char* Name;
    std::function<void(Standin::Standin&)> Script;
};

class DeckPickerNoDeckTest : public PickerWorld, public ::testing::WithParamInterface<NoDeckCase> {};

// With nothing to choose from, a quit empties the service's value and returns an empty id, while
// the account file keeps the deck. This differs from a quit with decks listed, which returns the
// remembered one.
TEST_P(DeckPickerNoDeckTest, ShowsTheNoDeckTextAndItsQuitForgetsTheDeckForTheRunOnly) {
    Start("deck-embers");
    GetParam().Script(Server);
    auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), {});
    ASSERT_TRUE(Listed());
    EXPECT_TRUE(Shown("NoDeckText"));
    EXPECT_TRUE(Tiles().empty());
    // Counted before the second selection below, which gets the same answer from the server.
    EXPECT_EQ(ErrorsWith("Service provided a null or empty decks list!"), 1u);
    FooterQuit();
    ASSERT_TRUE(Finish(pick));
    EXPECT_EQ(pick.Result(), "");
    EXPECT_EQ(Service().SelectedDeck().Value(), std::nullopt);
    EXPECT_EQ(StoredDeck(), std::optional<std::string>("deck-embers"));
    // Forgotten for this run: the next duel asks again.
    auto again = Pick();
    // Had the value survived the quit, Pick would be complete here with the old deck, without
    // asking.
    EXPECT_FALSE(again.IsCompleted());
    ASSERT_TRUE(Listed());
    FooterQuit();
    EXPECT_TRUE(Finish(again));
}

// A refused request, an empty array and a null in place of the array are different answers but
// must look alike to the player. The last argument names the instances after the cases, so the
// names have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeckPickerNoDeckTest,
    ::testing::Values(NoDeckCase{"Refused", [](Standin::Standin& s) { s.Api().AnswerErrors("DeckFindMany", {"FORBIDDEN"}); }},
                      NoDeckCase{"EmptyList", [](Standin::Standin& s) {
                                     s.Api().AnswerData("DeckFindMany", boost::json::object{{"deckFindMany", boost::json::array{}}});
                                 }},
                      NoDeckCase{"NoList", [](Standin::Standin& s) {
                                     s.Api().AnswerData("DeckFindMany", boost::json::object{{"deckFindMany", nullptr}});
                                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The test steps no frame between the tap and the quit, so the selection may find both waiting
// when it next looks. The quit has to win: the result is empty and the tapped deck is not stored.
TEST_F(DeckPickerTest, ATapAndAQuitBeforeTheSameCheckEndAsAQuit) {
    Start();
    auto pick = Pick();
    ASSERT_TRUE(Listed());
    auto* tile = Tiles().at(0);
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(&tile->GetTransform());
    const auto corners = rect->GetWorldCorners();
    // Aims at the middle of the tile, halfway between two opposite corners.
    Platform::TestInput::Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    FooterQuit();
    ASSERT_TRUE(Finish(pick));
    EXPECT_EQ(pick.Result(), "");
    EXPECT_EQ(StoredDeck(), std::nullopt);
    // An unset value and an empty id both count as no selection here, hence the value_or.
    EXPECT_EQ(Service().SelectedDeck().Value().value_or(""), "");
}

// The tap comes before the cancellation, yet the deck must not be stored: a caller that has left
// gets no choice made on its behalf. The task still ends as succeeded, so awaiting it does not
// raise an error.
TEST_F(DeckPickerTest, CancellingTheCallerClosesTheOverlayAndStoresNothing) {
    Start();
    Platform::CancellationTokenSource caller;
    auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), caller.Token());
    ASSERT_TRUE(Listed());
    Tap(*Tiles().at(0));
    caller.Cancel();
    ASSERT_TRUE(Finish(pick));
    EXPECT_TRUE(pick.IsSucceeded()) << "a cancellation is no error";
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(StoredDeck(), std::nullopt);
}

TEST_F(DeckPickerTest, ACallerLeavingDuringTheFetchKeepsTheRememberedDeckAndShowsNoEmptyList) {
    Start("deck-remembered");
    // Keeps the answer back long enough for the cancellation to fall into the fetch. The wait
    // below ends once the request is out and the overlay is open, and it gives up after 100.
    Server.Api().DelayFrames("DeckFindMany", 30);
    Platform::CancellationTokenSource caller;
    auto pick = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), caller.Token());
    ASSERT_TRUE(Loop.RunUntil([&] { return DeckRequests() > 0 && OverlayOpen(); }, 100));
    caller.Cancel();
    ASSERT_TRUE(Finish(pick));
    // A fetch cut short also yields no decks, but it must not be taken for an empty list: that
    // path would forget the remembered deck and log the error counted below.
    EXPECT_EQ(pick.Result(), "deck-remembered");
    EXPECT_EQ(Service().SelectedDeck().Value().value_or(""), "deck-remembered");
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(ErrorsWith("empty decks list"), 0u);
}

// The screen that asked was left and opened again at once: the first selection still ends.
TEST_F(DeckPickerTest, ASelectionAskedWhileTheLastOneStillEndsGetsItsOwnOverlay) {
    Start();
    Platform::CancellationTokenSource left;
    auto first = Service().SelectDeckAsync(Core::Services::Cards::DeckFilters(true, true), left.Token());
    ASSERT_TRUE(Listed());
    left.Cancel();
    // Asked right after the cancellation and before the first task is awaited, so the first
    // overlay may still be closing. The second selection has to wait for it or it would collide
    // with the overlay already there.
    auto pick = Pick();
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(first.Result(), "");
    ASSERT_TRUE(Listed()) << "the second selection shows its overlay";
    Tap(*Tiles().at(0));
    ASSERT_TRUE(Finish(pick));
    EXPECT_FALSE(pick.Result().empty());
    // Compares an optional with a string, so a missing entry fails the check as well.
    EXPECT_EQ(StoredDeck(), pick.Result());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(ErrorsWith("already existing"), 0u);
}

// The cases share one service and run in order. The matching id has to come last, because after it
// nothing is remembered and the earlier rows would prove nothing. An id that merely begins with
// the remembered one, such as deck-embersx, must not match.
TEST_F(DeckPickerTest, UnselectForgetsOnlyTheRememberedDeck) {
    struct Case {
        const char* Uuid;
        bool Forgotten;
    };
    Start("deck-embers");
    for (const Case c : {Case{"", false}, Case{"   ", false}, Case{"deck-tide", false}, Case{"deck-embersx", false},
                         Case{"deck-embers", true}}) {
        Service().Unselect(c.Uuid);
        // True when the value is unset or empty, which is what forgotten means here.
        EXPECT_EQ(Service().SelectedDeck().Value().value_or("") == "", c.Forgotten) << "'" << c.Uuid << "'";
    }
    EXPECT_EQ(StoredDeck(), std::optional<std::string>("deck-embers")) << "the account file keeps it";
    auto pick = Pick();
    EXPECT_FALSE(pick.IsCompleted());
    // An open overlay shows that the service now asks, although the account file still names a
    // deck.
    EXPECT_TRUE(Loop.RunUntil([&] { return OverlayOpen(); }, 100));
    ASSERT_TRUE(Listed());
    FooterQuit();
    EXPECT_TRUE(Finish(pick));
}

// The service takes the remembered deck from the first account read of a run. A later read for
// another player must leave the value alone, even after some frames in which a change could
// arrive.
TEST_F(DeckPickerTest, TheRememberedDeckIsReadOncePerRun) {
    Start("deck-embers");
    EXPECT_EQ(Service().SelectedDeck().Value(), std::optional<std::string>("deck-embers"));
    // Another account signs in during the same run.
    auto read = Store.ReadAccountSettingsAsync("player-two");
    ASSERT_TRUE(Finish(read));
    Loop.StepFrames(3);
    EXPECT_EQ(Service().SelectedDeck().Value(), std::optional<std::string>("deck-embers"));
}

// Checks the models first and then the tiles and artworks made from them. The indices follow the
// server's order: 0 is Embers, 1 is Gale and 2 is Stone, which has no blast.
TEST_F(DeckPickerTest, ModelsShowTheLastBlastAtItsLevelTheElementsPicturesAndTheShowcase) {
    Start();
    auto pick = Pick();
    ASSERT_TRUE(Listed());
    const auto decks = Service().GetDecks();
    ASSERT_EQ(decks.size(), 3u);
    EXPECT_EQ(decks[0].Blast, std::optional<SpecialAttack>(SpecialAttack::SA_HACK));
    EXPECT_EQ(decks[0].BlastIcon, Blasts.GetIcon(SpecialAttack::SA_HACK, 3));
    // Proves that the icons of two levels differ; without it the check above could pass with the
    // level ignored.
    EXPECT_NE(decks[0].BlastIcon, Blasts.GetIcon(SpecialAttack::SA_HACK, 1));
    EXPECT_EQ(decks[1].BlastIcon, Blasts.GetIcon(SpecialAttack::SA_GRAVITATIONAL_WAVE, 2));
    EXPECT_EQ(decks[2].Blast, std::nullopt);
    EXPECT_EQ(decks[2].BlastIcon, nullptr);
    EXPECT_EQ(decks[0].BoxIcon, FireBox);
    EXPECT_EQ(decks[0].InfosBackground, FireInfo);
    EXPECT_EQ(decks[1].BoxIcon, DefaultBox) << "an element without a binding";
    EXPECT_EQ(decks[0].FeaturedCardIAN, std::optional<std::string>("1020110001002"));
    EXPECT_EQ(decks[1].FeaturedCardIAN, std::optional<std::string>("1020120008001"));
    EXPECT_EQ(decks[2].FeaturedCardIAN, std::optional<std::string>("1020120010001"));

    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_TRUE(ShownAt(*tiles[0], "Deck/Blast"));
    // A deck without a blast hides the element instead of showing an empty picture.
    EXPECT_FALSE(ShownAt(*tiles[2], "Deck/Blast"));
    for (auto* tile : tiles) EXPECT_TRUE(ShownAt(*tile, "Deck/Artwork"));
    // The list holds the cards in the order they were painted, so this checks the order and that
    // none was painted twice.
    EXPECT_EQ(Artworks.Painted, (std::vector<std::string>{"1020110001002", "1020120008001", "1020120010001"}))
        << "every deck of the stand-in shows its showcase";
    FooterQuit();
    EXPECT_TRUE(Finish(pick));
}

TEST_F(DeckPickerTest, ADeckWithoutAShowcasePaintsNoArtwork) {
    Start();
    boost::system::error_code error;
    // The fixture wraps its content in a data field, while AnswerData takes the content alone, as
    // the calls with hand-made lists do.
    boost::json::value list =
        boost::json::parse(Platform::ReadFileText(SourceDir() + "/standin/fixtures/api/graphql/DeckFindMany.json"), error).at("data");
    ASSERT_FALSE(error);
    // A reference into list, so the change made through it is part of the answer handed over
    // below. That has to happen before Pick sends the request.
    auto& decks = list.at("deckFindMany").as_array();
    for (auto& deck : decks)
        if (deck.at("uuid") == "deck-gale") deck.as_object()["showcasedCard"] = nullptr;
    Server.Api().AnswerData("DeckFindMany", list);
    auto pick = Pick();
    ASSERT_TRUE(Listed());
    auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(Service().GetDecks()[1].FeaturedCardIAN, std::nullopt);
    EXPECT_EQ(Artworks.Painted, (std::vector<std::string>{"1020110001002", "1020120010001"})) << "a deck without a showcase paints nothing";
    FooterQuit();
    EXPECT_TRUE(Finish(pick));
}

}  // namespace
}  // namespace VMR::Tests::Picker
