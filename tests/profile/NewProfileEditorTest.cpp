/*
 * Drives the profile editor through simulated taps and checks what it shows and what it sends to
 * the server double. The base world supplies the scene, the frame loop and the recorded requests;
 * the fixture adds lookups by grid path and item id, plus searches in the request list. Canned
 * answers are registered before the profile opens, then a test opens a page, taps, and runs the
 * loop until the expected request turns up. The preview tests instead hand the board page a
 * recording video system and call its popups directly, so frames have to be stepped before a
 * preparation ends.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/task/Awaiters.h"
#include "profile/NewProfileSceneWorld.h"
#include "profile/ui/NewProfileInGameCosmeticPopupUIController.h"
#include "profile/ui/ProfileCosmeticWidget.h"
#include "shell/ShellDoubles.h"
#include "systems/video/system/VideosSystem.h"
#include "ui/widgets/ToggleSwitch.h"
#include "ui/widgets/Tooltip.h"

namespace VMR::Tests::ProfileSceneTesting {
namespace NewProfileEditorTest {

using Core::Scenes::Transition::Profile::UI::ProfileCosmeticWidget;

// Grids are named by path and cells by the id their widget reports, so a test depends on the order
// of cells just where it compares IdsIn.
class NewProfileEditorTest : public NewProfileSceneWorld {
protected:
    // The options menu opened and one of its edit buttons tapped.
    bool OpenEditor(const char* button) {
        // Each step needs the one before it, so the first failure ends the helper with false and
        // the ASSERT_TRUE around the call stops the test.
        if (!OpenOwn()) return false;
        Tap("Container/PrivateButtons/OptionsButton");
        if (!Visible("OptionsMenu")) return false;
        Tap(std::string("OptionsMenu/") + button);
        // Settle runs only when the popup is visible. False therefore means either that the popup
        // stayed closed or that the world did not come to rest.
        return Visible("CosmeticsPopup") && Settle();
    }
    // The cell of a grid that shows that item.
    Platform::GameObject* CellOf(const std::string& grid, const std::string& id) {
        // Cells without the widget are skipped and the first match wins. An unknown id gives null,
        // so a caller that dereferences the result at once relies on the id being in the grid.
        for (auto* cell : Cells(grid))
            if (auto* widget = cell->GetComponent<ProfileCosmeticWidget>(); widget && widget->Id() == id) return cell;
        return nullptr;
    }
    // Keeps the order in which Cells returns the cells. Unlike CellOf it reads the widget without
    // a check, so each cell of the grid must carry one.
    std::vector<std::string> IdsIn(const std::string& grid) {
        std::vector<std::string> ids;
        for (auto* cell : Cells(grid)) ids.push_back(cell->GetComponent<ProfileCosmeticWidget>()->Id());
        return ids;
    }
    // Reads the mark's own active flag. The child must exist in the cell, because the result of
    // the lookup is dereferenced directly.
    static bool Marked(Platform::GameObject& cell) { return Platform::UiTreeQuery::FindByPath(cell, "Cell/Selected")->ActiveSelf(); }
    static bool Locked(Platform::GameObject& cell) { return Platform::UiTreeQuery::FindByPath(cell, "Cell/Lock")->ActiveSelf(); }
    void TapCell(const std::string& grid, const std::string& id) {
        auto* cell = CellOf(grid, id);
        // A fatal assertion needs a function returning void, and it leaves just this helper: the
        // failure is recorded, but the calling test goes on with its next line.
        ASSERT_NE(cell, nullptr) << id;
        // The tap goes to the Cell child and not to the root, which also holds the tooltip.
        TapOn(*Platform::UiTreeQuery::FindByPath(*cell, "Cell"));
    }
    // Names stand in the order the requests were recorded, so a position in this list is also the
    // index that SentAt takes. The list is rebuilt on each call and grows as frames run.
    std::vector<std::string> Operations() {
        std::vector<std::string> names;
        for (const auto& request : Server().Api().Requests()) names.push_back(request.OperationName);
        return names;
    }
    // The text is compact JSON with its keys in stored order, so an exact comparison also fixes
    // the order of the fields. The index must be below the number of recorded requests.
    std::string SentAt(size_t index) { return boost::json::serialize(Server().Api().Requests()[index].Variables); }
    // Gives the first match at or after the start index, or the size of the list when there is
    // none: with 8 requests, a start of 5 and no match the result is 8. A caller tests for a find
    // by comparing with Operations().size().
    size_t IndexOf(const std::string& operation, size_t from) {
        const auto names = Operations();
        for (size_t i = from; i < names.size(); ++i)
            if (names[i] == operation) return i;
        return names.size();
    }
    // The result has one entry for each slot, with an empty string where the art is hidden. Three
    // chosen emotes thus give three sprite names followed by five empty strings, and a gap between
    // emotes would show up in the comparison.
    std::vector<std::string> SlotArts() {
        std::vector<std::string> arts;
        for (int i = 0; i < Core::Scenes::Transition::Profile::NewProfileScene::SLOT_COUNT; ++i) {
            const std::string path = "CosmeticsPopup/EmotesPage/Slots/Slot" + std::to_string(i) + "/Art";
            arts.push_back(Get(path).ActiveSelf() ? SpriteOf(path) : "");
        }
        return arts;
    }
};

TEST_F(NewProfileEditorTest, OpeningHidesTheBarsAndClosingGivesBackTheQuitFooterAndThePreviousHeader) {
    ASSERT_TRUE(OpenOwn());
    // Kept so that the end of the test can compare against the very header shown before the
    // editor, not just check that some header is back.
    const auto header = Layout().Header().Value();
    ASSERT_NE(header, nullptr);
    Tap("Container/PrivateButtons/OptionsButton");
    ASSERT_TRUE(Visible("OptionsMenu"));
    Tap("OptionsMenu/EditProfileButton");
    ASSERT_TRUE(Visible("CosmeticsPopup/ProfilePage"));
    EXPECT_FALSE(Visible("OptionsMenu")) << "the menu closes when a page opens";
    EXPECT_EQ(Layout().Header().Value(), nullptr);
    EXPECT_EQ(Layout().Footer().Value(), nullptr);
    // Counted after the page has opened, so that its own loading requests are not taken for
    // something the back key sent.
    const size_t before = Server().Api().Requests().size();
    PressBack();
    EXPECT_FALSE(Visible("CosmeticsPopup"));
    EXPECT_TRUE(QuitFooter());
    EXPECT_EQ(Layout().Header().Value(), header);
    // A save would need some frames to go out. Checking right after the key press could pass
    // before the request had been recorded.
    Loop.StepFrames(20);
    EXPECT_EQ(Count("UserUpdateOne"), 0u) << "the back key saves nothing";
    EXPECT_EQ(Server().Api().Requests().size(), before);
    ASSERT_NE(Scene(), nullptr) << "the back key closed the editor, not the profile";
}

TEST_F(NewProfileEditorTest, AnOutsideTapClosesTheOptionsMenu) {
    ASSERT_TRUE(OpenOwn());
    Tap("Container/PrivateButtons/OptionsButton");
    ASSERT_TRUE(Visible("OptionsMenu"));
    // A raw screen position, not a named object: the test relies on this point lying outside the
    // open menu.
    Platform::TestInput::Tap({200, 900});
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible("OptionsMenu"));
    EXPECT_FALSE(Visible("CosmeticsPopup"));
}

TEST_F(NewProfileEditorTest, TabsShowTheirPreviewAndGridAndGridsMarkTheSelection) {
    // The stand-in's avatars, and one the content has no picture for.
    Server().Api().Answer("AvatarFindMany", R"({"data":{"avatarFindMany":[{"id":"AVATAR_DEFAULT","owned":true,"selected":false},)"
                                            R"({"id":"AVATAR_BLUE_KNIGHT","owned":true,"selected":true},)"
                                            R"({"id":"AVATAR_RED_MAGE","owned":false,"selected":false},)"
                                            R"({"id":"AVATAR_NO_PICTURE","owned":true,"selected":false}]}})");
    ASSERT_TRUE(OpenEditor("EditProfileButton"));
    EXPECT_EQ(TextOf("CosmeticsPopup/ProfilePage/Title"), Rewards.Cards.Localization.Get("profile/edit/avatar"));
    EXPECT_TRUE(Visible("CosmeticsPopup/ProfilePage/Preview/AvatarPreview"));
    EXPECT_FALSE(Visible("CosmeticsPopup/ProfilePage/Preview/FramePreview"));
    // The picture decides what is listed, not the ownership: AVATAR_NO_PICTURE is owned yet
    // dropped, while AVATAR_RED_MAGE is not owned yet stays.
    EXPECT_EQ(IdsIn("CosmeticsPopup/ProfilePage/AvatarGrid"),
              (std::vector<std::string>{"AVATAR_DEFAULT", "AVATAR_BLUE_KNIGHT", "AVATAR_RED_MAGE"}))
        << "an avatar without a picture is left out";
    EXPECT_TRUE(Marked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_BLUE_KNIGHT")));
    EXPECT_FALSE(Marked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_DEFAULT")));
    // The frame tab keeps the avatar preview and adds the frame to it, whereas the insignia tab
    // further down replaces the avatar preview.
    Tap("CosmeticsPopup/ProfilePage/Tabs/FrameTab");
    EXPECT_TRUE(Visible("CosmeticsPopup/ProfilePage/Preview/AvatarPreview"));
    EXPECT_TRUE(Visible("CosmeticsPopup/ProfilePage/Preview/FramePreview"));
    EXPECT_FALSE(Visible("CosmeticsPopup/ProfilePage/Preview/InsigniaPreview"));
    EXPECT_TRUE(Visible("CosmeticsPopup/ProfilePage/FrameGrid"));
    EXPECT_FALSE(Visible("CosmeticsPopup/ProfilePage/AvatarGrid"));
    // Checks child index 0, so the selection background must be the first child of the chosen tab
    // and not merely somewhere below it.
    EXPECT_EQ(Get("CosmeticsPopup/ProfilePage/Tabs/FrameTab").GetTransform().GetChild(0).GetGameObject().Name(), "NavSelectionBg");
    EXPECT_EQ(SpriteOf("CosmeticsPopup/ProfilePage/Preview/FramePreview/Frame"), "frame-gold");
    Tap("CosmeticsPopup/ProfilePage/Tabs/InsigniaTab");
    EXPECT_FALSE(Visible("CosmeticsPopup/ProfilePage/Preview/AvatarPreview"));
    EXPECT_TRUE(Visible("CosmeticsPopup/ProfilePage/Preview/InsigniaPreview"));
}

TEST_F(NewProfileEditorTest, ALockedAvatarShowsItsLockAndHowToAndIgnoresTaps) {
    ASSERT_TRUE(OpenEditor("EditProfileButton"));
    auto* locked = CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_RED_MAGE");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Locked(*locked));
    EXPECT_TRUE(Platform::UiTreeQuery::FindByPath(*locked, "Tooltip/HowTo")->ActiveSelf());
    EXPECT_TRUE(Platform::UiTreeQuery::FindByPath(*locked, "Tooltip")->GetComponent<Core::Scenes::Common::Tooltip>()->IsInitialized());
    EXPECT_FALSE(Locked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_DEFAULT")));
    // The tap must change neither the marks nor the pending choice. The marks are checked at once,
    // the choice through the save that follows, which still has to name AVATAR_BLUE_KNIGHT.
    TapCell("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_RED_MAGE");
    EXPECT_FALSE(Marked(*locked));
    EXPECT_TRUE(Marked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_BLUE_KNIGHT")));
    Tap("CosmeticsPopup/ProfilePage/QuitButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserUpdateOne") == 1; }, 120));
    EXPECT_NE(Sent("UserUpdateOne").find(R"("avatarId":"AVATAR_BLUE_KNIGHT")"), std::string::npos);
}

TEST_F(NewProfileEditorTest, LeavingAPageSavesAllFiveThenRefreshesTheUserThenReloadsTheProfile) {
    ASSERT_TRUE(OpenEditor("EditProfileButton"));
    TapCell("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_DEFAULT");
    EXPECT_TRUE(Marked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_DEFAULT")));
    EXPECT_FALSE(Marked(*CellOf("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_BLUE_KNIGHT")));
    EXPECT_EQ(SpriteOf("CosmeticsPopup/ProfilePage/Preview/AvatarPreview/Avatar"), "avatar-default");
    // The user double counts refreshes itself and they are not looked up in the request list, so
    // they need a baseline of their own.
    const int refreshes = User.Refreshes;
    // Opening the profile has already asked for UserGetProfileStatsV2. Without this start index
    // that earlier load would satisfy the wait below before anything was saved.
    const size_t from = Server().Api().Requests().size();
    Tap("CosmeticsPopup/ProfilePage/QuitButton");
    EXPECT_FALSE(Visible("CosmeticsPopup"));
    EXPECT_TRUE(QuitFooter());
    // Waits for the last link of the chain. Once the reload has been recorded, the save must be in
    // the list too, and their positions can be compared.
    ASSERT_TRUE(Loop.RunUntil([&] { return IndexOf("UserGetProfileStatsV2", from) < Operations().size(); }, 240));
    const size_t save = IndexOf("UserUpdateOne", from);
    ASSERT_LT(save, Operations().size());
    // Only the avatar was changed, yet attack, frame, avatar, insignia and gauge are all sent with
    // their current ids, and the other six fields go out as null. The whole text is compared, so
    // adding, dropping or moving a field of this input breaks the test.
    EXPECT_EQ(SentAt(save), R"({"input":{"attackAnimationId":"ATTACK_DEFAULT","avatarFrameId":"FRAME_GOLD","avatarId":"AVATAR_DEFAULT",)"
                            R"("cardBackId":null,"countryCode":null,"eventInsigniaId":"INSIGNIA_SPRING","languageCode":null,)"
                            R"("phoneNumber":null,"profileBannerId":null,"specialAttackBarId":"GAUGE_DEFAULT","username":null}})");
    EXPECT_LT(save, IndexOf("UserGetProfileStatsV2", from));
    EXPECT_GT(User.Refreshes, refreshes);
}

TEST_F(NewProfileEditorTest, AFrameChosenAfterAnAttackKeepsTheAttack) {
    // Two owned attacks are needed: the one the page starts with and another to switch to.
    Server().Api().Answer("AttackAnimationFindMany",
                          R"({"data":{"attackAnimationFindMany":[{"id":"ATTACK_DEFAULT","owned":true},{"id":"ATTACK_FLAME","owned":true}]}})");
    ASSERT_TRUE(OpenEditor("EditBoardButton"));
    ASSERT_TRUE(Visible("CosmeticsPopup/BoardPage"));
    EXPECT_EQ(TextOf("CosmeticsPopup/BoardPage/Title"), Rewards.Cards.Localization.Get("profile/edit/attack"));
    // The sprite name is the attack's id followed by -lvl1, so the preview can be checked against
    // the id of the tapped cell.
    EXPECT_EQ(SpriteOf("CosmeticsPopup/BoardPage/Preview/AttackPreview/Attack"), "ATTACK_DEFAULT-lvl1");
    TapCell("CosmeticsPopup/BoardPage/AttackGrid", "ATTACK_FLAME");
    EXPECT_EQ(SpriteOf("CosmeticsPopup/BoardPage/Preview/AttackPreview/Attack"), "ATTACK_FLAME-lvl1");
    // Changes the page without leaving the editor, so the attack chosen on the board page has to
    // survive until the save made from the profile page.
    Tap("CosmeticsPopup/NavSwitch/Profile");
    ASSERT_TRUE(Visible("CosmeticsPopup/ProfilePage"));
    EXPECT_FALSE(Visible("CosmeticsPopup/BoardPage"));
    Tap("CosmeticsPopup/ProfilePage/Tabs/FrameTab");
    TapCell("CosmeticsPopup/ProfilePage/FrameGrid", "FRAME_DEFAULT");
    Tap("CosmeticsPopup/ProfilePage/QuitButton");
    // The two choices were made on different pages but must arrive together in one request. A save
    // built from the visible page alone would lose ATTACK_FLAME.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserUpdateOne") == 1; }, 120));
    EXPECT_NE(Sent("UserUpdateOne").find(R"("attackAnimationId":"ATTACK_FLAME")"), std::string::npos) << Sent("UserUpdateOne");
    EXPECT_NE(Sent("UserUpdateOne").find(R"("avatarFrameId":"FRAME_DEFAULT")"), std::string::npos);
}

TEST_F(NewProfileEditorTest, TwoQuickSavesLetOnlyTheSecondRefreshAndReload) {
    ASSERT_TRUE(OpenEditor("EditProfileButton"));
    // Holds back the answer to a save for 120 frames, so the first one is still pending after the
    // 20 frames stepped below, when the editor is opened again.
    Server().Api().DelayFrames("UserUpdateOne", 120);
    // Opening the profile has already loaded the stats, so the final check counts reloads from
    // here.
    const size_t reloads = Count("UserGetProfileStatsV2");
    Tap("CosmeticsPopup/ProfilePage/QuitButton");
    ASSERT_FALSE(Visible("CosmeticsPopup"));
    Loop.StepFrames(20);
    Tap("Container/PrivateButtons/OptionsButton");
    ASSERT_TRUE(Visible("OptionsMenu"));
    Tap("OptionsMenu/EditProfileButton");
    ASSERT_TRUE(Visible("CosmeticsPopup"));
    // A different choice: the transport would share a second identical request.
    TapCell("CosmeticsPopup/ProfilePage/AvatarGrid", "AVATAR_DEFAULT");
    Tap("CosmeticsPopup/ProfilePage/QuitButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("UserUpdateOne") == 2; }, 100)) << "the second save starts while the first waits";
    // The limit has to cover both delayed answers and the reload that follows them, or the count
    // below would be read too early.
    ASSERT_TRUE(Settle(1200));
    // Exactly one more: the first save must drop out when its answer comes, since a newer one has
    // replaced it. If both went on, the count would be reloads + 2.
    EXPECT_EQ(Count("UserGetProfileStatsV2"), reloads + 1);
}

TEST_F(NewProfileEditorTest, EmoteSlotsFollowTheSelectionAndANinthIsRefusedAndMarkedNowhere) {
    // Nine owned emotes, three of them selected.
    Server().Api().Answer("EmoteFindMany", R"({"data":{"emoteFindMany":[{"id":"EMOTE_01","owned":true,"selected":false},{"id":"EMOTE_02","owned":true,"selected":true},{"id":"EMOTE_03","owned":true,"selected":false},{"id":"EMOTE_04","owned":true,"selected":false},{"id":"EMOTE_05","owned":true,"selected":true},{"id":"EMOTE_06","owned":true,"selected":false},{"id":"EMOTE_07","owned":true,"selected":true},{"id":"EMOTE_08","owned":true,"selected":false},{"id":"EMOTE_09","owned":true,"selected":false},{"id":"EMOTE_10","owned":false,"selected":false}]}})");
    ASSERT_TRUE(OpenEditor("EditEmotesButton"));
    ASSERT_TRUE(Visible("CosmeticsPopup/EmotesPage"));
    // The selected emotes fill the slots from the left in the order of the answer, here 02, 05 and
    // 07 in slots 0 to 2.
    EXPECT_EQ(SlotArts(), (std::vector<std::string>{"emote-02", "emote-05", "emote-07", "", "", "", "", ""}));
    EXPECT_TRUE(Marked(*CellOf("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_05")));
    EXPECT_TRUE(Locked(*CellOf("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_10")));
    // Five more on top of the three selected fill all eight slots, each going to the next free
    // slot in tap order. EMOTE_09 is left over as the ninth.
    for (const char* id : {"EMOTE_01", "EMOTE_03", "EMOTE_04", "EMOTE_06", "EMOTE_08"}) TapCell("CosmeticsPopup/EmotesPage/EmoteGrid", id);
    const std::vector<std::string> eight = {"emote-02", "emote-05", "emote-07", "emote-01", "emote-03", "emote-04", "emote-06", "emote-08"};
    EXPECT_EQ(SlotArts(), eight);
    TapCell("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_09");
    EXPECT_EQ(SlotArts(), eight) << "a ninth is refused";
    EXPECT_FALSE(Marked(*CellOf("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_09"))) << "and marked nowhere";
    // Slot1 holds emote-05. Taking it out moves the contents of slots 2 to 7 down by one and
    // leaves slot 7 empty.
    Tap("CosmeticsPopup/EmotesPage/Slots/Slot1");
    const std::vector<std::string> seven = {"emote-02", "emote-07", "emote-01", "emote-03", "emote-04", "emote-06", "emote-08", ""};
    EXPECT_EQ(SlotArts(), seven) << "a removal closes the gap";
    EXPECT_FALSE(Marked(*CellOf("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_05")));
    // Seven emotes occupy slots 0 to 6, so index 7 is one past the end of the selection and must
    // be ignored.
    Tap("CosmeticsPopup/EmotesPage/Slots/Slot7");
    EXPECT_EQ(SlotArts(), seven) << "an empty slot past the end removes nothing";
    // The emote refused before is accepted now that there is room, which shows that the refusal
    // came from the full slots and left nothing behind that blocks it.
    TapCell("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_09");
    EXPECT_EQ(SlotArts()[7], "emote-09");
    EXPECT_TRUE(Marked(*CellOf("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_09")));
}

TEST_F(NewProfileEditorTest, LeavingTheEmotesSendsTheSlotOrderThenTheServersOrderComesBack) {
    ASSERT_TRUE(OpenEditor("EditEmotesButton"));
    // Removes EMOTE_02, so that EMOTE_01 is appended behind 05 and 07. The slot order then differs
    // from the order of the ids, and the request shows which of the two is sent.
    Tap("CosmeticsPopup/EmotesPage/Slots/Slot0");
    TapCell("CosmeticsPopup/EmotesPage/EmoteGrid", "EMOTE_01");
    EXPECT_EQ(SlotArts(), (std::vector<std::string>{"emote-05", "emote-07", "emote-01", "", "", "", "", ""}));
    // Opening has already fetched the emotes, so the wait looks for a count above this one.
    const size_t fetches = Count("EmoteFindMany");
    Tap("CosmeticsPopup/EmotesPage/QuitButton");
    EXPECT_FALSE(Visible("CosmeticsPopup"));
    // The refetch follows the update, so once it has been counted the update can be read from the
    // request list.
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("EmoteFindMany") > fetches; }, 240));
    EXPECT_EQ(Sent("EmoteUpdateSelection"), R"({"input":{"emoteIds":["EMOTE_05","EMOTE_07","EMOTE_01"]}})");
    ASSERT_TRUE(Settle());
    // The stand-in keeps its own list: the refetch puts the selection in the server's order.
    EXPECT_EQ(SlotArts(), (std::vector<std::string>{"emote-02", "emote-05", "emote-07", "", "", "", "", ""}));
}

TEST_F(NewProfileEditorTest, AnEmptiedSelectionSendsAnEmptyList) {
    ASSERT_TRUE(OpenEditor("EditEmotesButton"));
    // The same slot is tapped three times because each removal moves the next emote into slot 0.
    for (int i = 0; i < 3; ++i) Tap("CosmeticsPopup/EmotesPage/Slots/Slot0");
    EXPECT_EQ(SlotArts(), std::vector<std::string>(8, ""));
    // With nothing selected, a tap on an empty slot must neither fail nor alter what is sent.
    Tap("CosmeticsPopup/EmotesPage/Slots/Slot5");
    Tap("CosmeticsPopup/EmotesPage/QuitButton");
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("EmoteUpdateSelection") == 1; }, 120));
    // Clearing the selection must reach the server as an empty list. A null, or no request at all,
    // would leave the old selection standing.
    EXPECT_EQ(Sent("EmoteUpdateSelection"), R"({"input":{"emoteIds":[]}})");
}

TEST_F(NewProfileEditorTest, ThePrivateSwitchShowsTheLoadedFlagAndAFlipSendsItThenRefreshesTheUser) {
    // Registered before the profile opens, because the switch takes its state from this answer.
    // The flag starts as true, so a flip has to send false.
    Server().Api().Answer("UserGetProfileStatsV2",
                          R"({"data":{"userGetProfileStatsV2":{"isRestricted":true,"username":"Standin","level":1,"levelExpTotal":0,)"
                          R"("nextLevelExpThreshold":10,"em":0}}})");
    ASSERT_TRUE(OpenOwn());
    Tap("Container/PrivateButtons/OptionsButton");
    auto& toggle = *Get("OptionsMenu/PrivateProfile/PrivateSwitch").GetComponent<Core::Scenes::Common::ToggleSwitch>();
    EXPECT_TRUE(toggle.GetIsOn());
    const int refreshes = User.Refreshes;
    Tap("OptionsMenu/PrivateProfile/PrivateSwitch");
    ASSERT_TRUE(Loop.RunUntil([&] { return Count("userExtraUpdateOne") == 1; }, 120));
    // Just this field is looked for, so the other fields of the input may change without breaking
    // the test.
    EXPECT_NE(Sent("userExtraUpdateOne").find(R"("restrictProfile":false)"), std::string::npos) << Sent("userExtraUpdateOne");
    EXPECT_FALSE(toggle.GetIsOn());
    ASSERT_TRUE(Loop.RunUntil([&] { return User.Refreshes > refreshes; }, 120));
}

// The video system as the preview popups see it: each preparation recorded and answered a frame later,
// the server's files a set of keys, and the surfaces bound and unbound by key.
class PreviewVideos final : public VMR::Tests::RecordingVideosSystem {
public:
    using RecordingVideosSystem::RecordingVideosSystem;
    using VideosSystem::Bind;
    using VideosSystem::Unbind;
    // Equality over all members lets a test compare whole lists of preparations. Entries are
    // filled by position, so the order of the members matters; the two floats, the progress
    // argument and the token are not recorded.
    struct Preparation {
        std::string Key;
        bool Looping, AutoPlay, ReleaseAtUnbind, ReleaseAtSceneChange, Lazy;
        bool operator==(const Preparation&) const = default;
    };
    Platform::Task<bool> PrepareAsync(std::string key, bool looping, float, float, bool autoPlay, bool releaseAtUnbind, bool releaseAtSceneChange,
                                      bool lazy, Core::Systems::Video::VideoDownloadProgress, Platform::CancellationToken token) override {
        // Recorded ahead of the wait, so a preparation that is cancelled later still appears in
        // the list.
        Prepared.push_back({key, looping, autoPlay, releaseAtUnbind, releaseAtSceneChange, lazy});
        // The frame in between is what lets a test close or replace a popup while its video is
        // being prepared. The key is taken by value, so it stays valid across this suspension.
        co_await Platform::NextFrame(token);
        co_return true;
    }
    // This is the one place where a served key differs from a missing one, since PrepareAsync
    // answers true for both.
    bool IsExistingRemotely(std::string_view key) const override { return Remote.contains(std::string(key)); }
    // Notes the key and leaves the surface untouched. The using declarations above keep further
    // overloads of the base class visible, which an override alone would hide.
    void Bind(std::string_view key, Platform::RawImage*, Core::Systems::Video::VideoBindParams, Platform::AspectRatioFitter*) override {
        Bound.emplace_back(key);
    }
    void Unbind(std::string_view key, const Platform::RawImage*) override { Unbound.emplace_back(key); }
    // The lists grow in call order over the whole test; whoever compares one in full has to clear
    // it before the calls of interest.
    std::vector<Preparation> Prepared;
    std::vector<std::string> Bound, Unbound;
    std::set<std::string> Remote;
};

class NewProfileBoardPreviewTest : public NewProfileEditorTest {
protected:
    using BoardPage = Core::Scenes::Transition::Profile::UI::NewProfileInGameCosmeticPopupUIController;
    using Model = Core::Scenes::Transition::Profile::Logic::CosmeticModel;
    using Type = Core::Scenes::Transition::Profile::Logic::CosmeticType;
    // The page goes with the scene, after this fixture's video system: it lets go of its videos in the world's.
    ~NewProfileBoardPreviewTest() override {
        // Members of this class are destroyed before the base world, so the page must be given the
        // other system while Videos still exists. The scene is null when opening it failed, and
        // then there is no page to hand over.
        if (Scene() && Scene()->Container())
            Scene()->Container()->Resolve<BoardPage>().Construct(Shell().Container.Resolve<Core::Systems::Video::VideosSystem>());
    }
    // The board page of the opened editor, playing its previews through the recording video system.
    BoardPage& Page() {
        // Needs an open scene, so call it after OpenEditor has succeeded. Previews requested
        // before Construct would go to the world's own video system.
        auto& page = Scene()->Container()->Resolve<BoardPage>();
        page.Construct(Videos);
        return page;
    }
    static std::shared_ptr<const Model> Item(Type type, const std::string& key) {
        auto model = std::make_shared<Model>();
        model->Type = type;
        // Id and video key differ on purpose of the comparison: attack-a gets the id attack-a_ID,
        // so a page that passed the id to the video system would not match the expected keys.
        model->Id = key + "_ID";
        model->PreviewVideoKey = key;
        return model;
    }
    PreviewVideos Videos{Shell().Container.Resolve<Core::Systems::Video::Files::VideoMaterialsLibrary>()};
};

TEST_F(NewProfileBoardPreviewTest, APreviewPlaysLoopedThenOnceWhenTheServerHasTheFile_AMissingFileLeavesThePictureHidden) {
    using Preparation = PreviewVideos::Preparation;
    struct Case {
        const char* Kind;
        Type ItemType;
        const char* Popup;
        bool OnServer;
    };
    // Both popups are run with and without the file on the server, as each has its own show method
    // on the page.
    const Case cases[] = {{"attack on the server", Type::EndTurnAttack, "AttackPreviewPopup", true},
                          {"attack missing", Type::EndTurnAttack, "AttackPreviewPopup", false},
                          {"gauge on the server", Type::BlastGauge, "GaugePreviewPopup", true},
                          {"gauge missing", Type::BlastGauge, "GaugePreviewPopup", false}};
    ASSERT_TRUE(OpenEditor("EditBoardButton"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Gives each case a key of its own, such as AttackPreviewPopup-served, so an entry left by
        // an earlier case cannot match.
        const std::string key = std::string(c.Popup) + (c.OnServer ? "-served" : "-missing");
        Videos.Remote.clear();
        if (c.OnServer) Videos.Remote.insert(key);
        // Prepared and Bound are compared as whole lists and have to start empty for each case.
        // Unbound is not cleared, which is why only its last entry is read.
        Videos.Prepared.clear();
        Videos.Bound.clear();
        auto& page = Page();
        const std::string popup = std::string("CosmeticsPopup/BoardPage/") + c.Popup;
        if (c.ItemType == Type::EndTurnAttack)
            page.ShowEndTurnAttackPreviewPopup(true, Item(c.ItemType, key));
        else
            page.ShowBlastGaugePreviewPopup(true, Item(c.ItemType, key));
        EXPECT_TRUE(Visible(popup));
        EXPECT_FALSE(Visible(popup + "/Panel/Video")) << "hidden until the video is ready";
        // A preparation takes one frame here, so six are enough for the looped one and the single
        // playback after it.
        Loop.StepFrames(6);
        // After the key come Looping, AutoPlay, ReleaseAtUnbind, ReleaseAtSceneChange and Lazy.
        // The first preparation loops and starts by itself; the second, made only for a served
        // file, does neither.
        std::vector<Preparation> expected{{key, true, true, true, true, true}};
        if (c.OnServer) expected.push_back({key, false, false, true, true, true});
        EXPECT_EQ(Videos.Prepared, expected);
        // Each preparation is followed by one binding of the same key, giving two for a served
        // file and one for a missing one. A missing file is thus still bound once, and it is the
        // picture that stays hidden.
        EXPECT_EQ(Videos.Bound, std::vector<std::string>(c.OnServer ? 2 : 1, key));
        EXPECT_EQ(Visible(popup + "/Panel/Video"), c.OnServer);
        EXPECT_TRUE(Visible(popup));
        // Its close button hides it and lets the video go.
        Tap(popup + "/Panel/CloseButton");
        EXPECT_FALSE(Visible(popup));
        EXPECT_EQ(Videos.Unbound.back(), key);
    }
}

TEST_F(NewProfileBoardPreviewTest, AClosedOrReplacedPreviewBindsNothingOnceItsPreparationEnds) {
    ASSERT_TRUE(OpenEditor("EditBoardButton"));
    Videos.Remote = {"attack-a", "attack-b"};
    auto& page = Page();
    const std::string popup = "CosmeticsPopup/BoardPage/AttackPreviewPopup";
    page.ShowEndTurnAttackPreviewPopup(true, Item(Type::EndTurnAttack, "attack-a"));
    Tap(popup + "/Panel/CloseButton");
    // Lets the pending preparation run out. It must notice that its popup has been closed and bind
    // nothing.
    Loop.StepFrames(6);
    EXPECT_TRUE(Videos.Bound.empty());
    EXPECT_FALSE(Visible(popup));
    // A second request while the first prepares: only the second plays.
    page.ShowEndTurnAttackPreviewPopup(true, Item(Type::EndTurnAttack, "attack-a"));
    page.ShowEndTurnAttackPreviewPopup(true, Item(Type::EndTurnAttack, "attack-b"));
    Loop.StepFrames(6);
    // Both entries belong to attack-b, one for the looped and one for the single playback. Any
    // attack-a here would mean that the replaced request went on after its preparation.
    EXPECT_EQ(Videos.Bound, (std::vector<std::string>{"attack-b", "attack-b"}));
    EXPECT_TRUE(Visible(popup + "/Panel/Video"));
    // A grid item without a preview video opens nothing.
    page.ShowEndTurnAttackPreviewPopup(false, nullptr);
    const auto cells = Cells("CosmeticsPopup/BoardPage/AttackGrid");
    ASSERT_FALSE(cells.empty());
    // Uses the right button, because the ordinary tap made by TapCell chooses the item instead.
    Platform::TestInput::Tap(Centre(*Platform::UiTreeQuery::FindByPath(*cells.front(), "Cell")), 0, Platform::InputButton::Right);
    Loop.StepFrames(2);
    EXPECT_FALSE(Visible(popup));
}

}  // namespace NewProfileEditorTest
}  // namespace VMR::Tests::ProfileSceneTesting
