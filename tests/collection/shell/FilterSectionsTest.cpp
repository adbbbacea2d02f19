/*
 * Exercises the filter sections and their toggles by themselves, with no hub or manager behind
 * them. The fixture builds toggles and whole sections while inactive, wakes them once wired, and
 * the tests then set selections directly or tap and collect the published clicks. Since nothing
 * answers a click here, the control and the selected look can be observed apart, and the State()
 * text shows both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/shell/CollectionWorld.h"
#include "collection/shell/filters/NewCollectionFilterSections.h"
#include "collection/shell/filters/NewCollectionToggleExtras.h"
#include "contracts/LogCapture.h"
#include "overlays/widgets/MultiStatesButton.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"
#include "ui/widgets/NewCollectionFilterToggle.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using namespace VMR::DTO::TcgCommon;
using namespace VMR::Core::Scenes::Main::NewCollection::Filters;

// Filter toggles and sections laid out in rows on the fixture's canvas, each toggle with a glow and a label.
class FilterSectionsTest : public UiTesting::UiFixture {
protected:
    // A given parent must be a RectTransform, as it is cast without a check.
    NewCollectionFilterToggle& MakeToggle(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        RectTransform& rect = Box(name, position, {80, 40}, parent ? static_cast<RectTransform*>(parent) : nullptr);
        // Wired before it wakes, as the scene does.
        const bool wasActive = rect.GetGameObject().ActiveSelf();
        rect.GetGameObject().SetActive(false);
        Toggle& toggle = rect.GetGameObject().AddComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(false);
        GameObject& glow = RectTransform::Create("Glow", rect).GetGameObject();
        glow.SetActive(false);
        Text& label = RectTransform::Create("Label", rect).GetGameObject().AddComponent<Text>();
        // A colour that neither look uses: a redraw sets white with alpha 1.0 or 0.5, so an
        // untouched label can be told from a redrawn one.
        label.SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
        auto& filter = rect.GetGameObject().AddComponent<NewCollectionFilterToggle>();
        // The third part is left null, and the tests still see the child label change colour on a
        // redraw.
        filter.SetParts({Handle<Toggle>(&toggle), Handle<GameObject>(&glow), nullptr});
        // Puts back the earlier state instead of forcing true. Under a section that is still
        // inactive the toggle therefore stays asleep until the section wakes.
        rect.GetGameObject().SetActive(wasActive);
        return filter;
    }
    // A section with a main toggle per value and a quick-filter toggle per shortcut value, in rows.
    template <class Section, class T>
    Section& MakeSection(const std::string& name, const std::vector<T>& main, const std::vector<T>& shortcuts,
                         const std::function<void(Section&)>& beforeWaking = nullptr) {
        // Builds the section inactive, hands over its parts, lets the caller add more, and wakes
        // it last. Either value list may be empty, which leaves that row without toggles.
        RectTransform& root = Box(name, {0, 0}, {1800, 1000});
        root.GetGameObject().SetActive(false);
        typename Section::Parts parts;
        RectTransform& panel = Box(name + "Panel", {0, 200}, {1800, 100}, &root);
        RectTransform& bar = Box(name + "Bar", {0, -200}, {1800, 100}, &root);
        parts.Panel = panel.GetGameObject();
        parts.TitlePanel = Box(name + "Title", {0, 300}, {300, 40}, &root).GetGameObject();
        parts.ShortcutPanel = bar.GetGameObject();
        // The toggles are 80 wide and 100 apart from -800, so even the nine rarities fit, the last
        // one at x = 0. Names such as Main0 repeat from section to section, whereas the panel,
        // title and bar names carry the section's own.
        for (size_t i = 0; i < main.size(); ++i)
            parts.Main.emplace_back(main[i], &MakeToggle("Main" + std::to_string(i), {-800.0f + 100.0f * static_cast<float>(i), 0}, &panel));
        for (size_t i = 0; i < shortcuts.size(); ++i)
            parts.Shortcuts.emplace_back(shortcuts[i],
                                         &MakeToggle("Quick" + std::to_string(i), {-800.0f + 100.0f * static_cast<float>(i), 0}, &bar));
        auto& section = root.GetGameObject().AddComponent<Section>();
        section.SetParts(std::move(parts));
        // The last chance to set something the section should already have when it wakes, such as
        // the quality section's button.
        if (beforeWaking) beforeWaking(section);
        root.GetGameObject().SetActive(true);
        loop.Step();
        return section;
    }
    // The index is the place in the list given to MakeSection. One past the end makes at() throw,
    // and the test fails there instead of reading a wrong toggle.
    template <class Section>
    static NewCollectionFilterToggle& MainOf(Section& section, size_t i) { return *section.GetParts().Main.at(i).second.Get(); }
    template <class Section>
    static NewCollectionFilterToggle& QuickOf(Section& section, size_t i) { return *section.GetParts().Shortcuts.at(i).second.Get(); }
    // The glow stands for the selected look; whether the control is on is asked separately.
    static bool Looks(NewCollectionFilterToggle& toggle) { return toggle.GetParts().Glow->ActiveSelf(); }
    // "on/look" of a toggle: its control and its selected look.
    static std::string State(NewCollectionFilterToggle& toggle) { return std::string(toggle.IsOn() ? "on" : "off") + "/" + (Looks(toggle) ? "lit" : "dim"); }
    // The name must exist below the canvas, as the result is dereferenced at once.
    GameObject& Named(const std::string& name) { return *UiTreeQuery::FindByName(canvasRect->GetGameObject(), name); }
    void Tap(NewCollectionFilterToggle& toggle) {
        TestInput::Tap(Centre(static_cast<const RectTransform&>(toggle.GetGameObject().GetTransform())));
        loop.Step();
    }
    static std::vector<CardElement> Elements() { return {std::begin(NewCollectionElementFilter::ORDER), std::end(NewCollectionElementFilter::ORDER)}; }
};

// A click changes the control and is published, while the look waits for someone to set it. In the
// panel the answer comes from the hub; here the test gives it through SetIsOnAndSelected.
TEST_F(FilterSectionsTest, AClickFlipsTheControlButNotTheLookAndARedrawRaisesNoClick) {
    auto& toggle = MakeToggle("Fire", {0, 0});
    loop.Step();
    std::vector<bool> clicks, looks;
    auto a = toggle.ToggleClickedEvent().Subscribe([&](bool on) { clicks.push_back(on); });
    auto b = toggle.EnableStateChanged().Subscribe([&](bool selected) { looks.push_back(selected); });
    const Text& label = *toggle.GetGameObject().GetComponentInChildren<Text>();
    Tap(toggle);
    EXPECT_EQ(clicks, std::vector<bool>{true});
    EXPECT_EQ(State(toggle), "on/dim");
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.8f) << "the label keeps its colour until a redraw";
    struct Step {
        bool State;
        float Alpha;
    };
    // The first step asks for the state the control already has after the tap, yet the look still
    // has to go from dim to lit. The three steps make the three entries expected in looks.
    for (const Step step : {Step{true, 1.0f}, Step{false, 0.5f}, Step{true, 1.0f}}) {
        toggle.SetIsOnAndSelected(step.State);
        EXPECT_EQ(State(toggle), step.State ? "on/lit" : "off/dim");
        EXPECT_FLOAT_EQ(label.GetColor().a, step.Alpha);
        EXPECT_FLOAT_EQ(label.GetColor().r, 1.0f) << "white";
    }
    // If setting the state raised a click, the panel would answer its own redraw with another
    // change of the filters.
    EXPECT_EQ(clicks.size(), 1u) << "a redraw never loops back into a click";
    EXPECT_EQ(looks, (std::vector<bool>{true, false, true}));
}

TEST_F(FilterSectionsTest, SelectingMarksTheQuickFilterTwinExceptForThePowerBands) {
    // Both rows hold the same values, so index 0 is LIFE in each and the twin can be compared
    // directly.
    auto& elements = MakeSection<NewCollectionElementFilter>("Elements", Elements(), Elements());
    elements.SetSelectedFilter(CardElement::LIFE, true);
    EXPECT_EQ(State(MainOf(elements, 0)), "on/lit");
    EXPECT_EQ(State(QuickOf(elements, 0)), "on/lit");
    EXPECT_EQ(State(MainOf(elements, 1)), "off/dim");

    auto& power = MakeSection<NewCollectionPowerRangeFilter>("Power", std::vector<RangeType>{RangeType::FIELD, RangeType::SMALL, RangeType::MEDIUM, RangeType::HIGH},
                                                             std::vector<RangeType>{RangeType::FIELD});
    // Each click is the range, the new on state, and whether it came from the quick row.
    std::vector<std::tuple<RangeType, bool, bool>> clicks;
    auto subscription = power.PowerRangeClickEvent().Subscribe([&](const auto& click) { clicks.push_back(click); });
    // The power section keeps its rows apart: one call for the main toggles, another for the quick
    // ones. This fits the panel, where a quick tap replaces the range and a main tap adds to it.
    power.SetSelectedFilter(RangeType::FIELD, true);
    EXPECT_EQ(State(MainOf(power, 0)), "on/lit");
    EXPECT_EQ(State(QuickOf(power, 0)), "off/dim") << "the main toggles only";
    power.SetSelectedShortcutFilter(RangeType::FIELD, true);
    power.SetSelectedFilter(RangeType::FIELD, false);
    EXPECT_EQ(State(QuickOf(power, 0)), "on/lit");
    EXPECT_EQ(State(MainOf(power, 0)), "off/dim");
    // The quick FIELD toggle was set on above, so the tap publishes false; HIGH was off, so its
    // tap publishes true.
    Tap(QuickOf(power, 0));
    Tap(MainOf(power, 3));
    EXPECT_EQ(clicks, (std::vector<std::tuple<RangeType, bool, bool>>{{RangeType::FIELD, false, true}, {RangeType::HIGH, true, false}}));
    // Clear has to reset the control as well as the look: the tap has left HIGH switched on but
    // dim, because nothing redrew it.
    power.Clear();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(State(MainOf(power, i)), "off/dim") << i;
    EXPECT_EQ(State(QuickOf(power, 0)), "off/dim");
    power.SetSelectedShortcutFilter(RangeType::HIGH, true);  // no quick toggle: ignored
}

TEST_F(FilterSectionsTest, NatureClearReachesItsQuickTogglesAndHidingLeavesThemShown) {
    auto& nature = MakeSection<NewCollectionNatureFilter>("Nature", std::vector<NatureType>{NatureType::NFT, NatureType::STATIC, NatureType::FROZEN, NatureType::PHYSICAL},
                                                          std::vector<NatureType>{NatureType::NFT, NatureType::STATIC});
    std::vector<std::pair<NatureType, bool>> clicks;
    auto subscription = nature.NatureClickEvent().Subscribe([&](const auto& click) { clicks.push_back(click); });
    // FROZEN has no toggle in the quick row, so selecting it must leave both quick toggles alone.
    nature.SetSelectedFilter(NatureType::FROZEN, true);
    EXPECT_EQ(State(MainOf(nature, 2)), "on/lit");
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(State(QuickOf(nature, i)), "off/dim");
    // Selects the two values that exist in both rows, so that Clear is tried on values with a
    // quick toggle.
    nature.SetSelectedFilter(NatureType::NFT, true);
    nature.SetSelectedFilter(NatureType::STATIC, true);
    nature.Clear();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(State(MainOf(nature, i)), "off/dim") << i;
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(State(QuickOf(nature, i)), "off/dim") << i;
    // Disabling a value hides its main toggle and leaves the quick one on screen.
    nature.EnableFilter(NatureType::NFT, false);
    EXPECT_FALSE(MainOf(nature, 0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(QuickOf(nature, 0).GetGameObject().ActiveSelf());
    // After Clear the STATIC toggle is off, so the tap publishes true. Unlike the power click, the
    // pair does not say which row it came from.
    Tap(QuickOf(nature, 1));
    EXPECT_EQ(clicks, (std::vector<std::pair<NatureType, bool>>{{NatureType::STATIC, true}}));
    // Hides the row and its title but not the bar, which has its own switch below.
    nature.DisplayFilter(false);
    EXPECT_FALSE(Named("NaturePanel").ActiveSelf());
    EXPECT_FALSE(Named("NatureTitle").ActiveSelf());
    EXPECT_TRUE(Named("NatureBar").ActiveSelf());
    nature.DisplayNatureFilterShortcuts(false);
    EXPECT_FALSE(Named("NatureBar").ActiveSelf());
}

// Both group switches act on the main toggles by value. Hiding the first group clears places 3, 6
// and 7, giving "111011001"; hiding the second clears 0, 1, 2, 4 and 5, and DIVINE alone remains.
TEST_F(FilterSectionsTest, RarityGroupsAndRanksWorkOnTheirOwnToggles) {
    const std::vector<CardRarity> rarities(std::begin(NewCollectionRarityFilter::ORDER), std::end(NewCollectionRarityFilter::ORDER));
    auto& rarity = MakeSection<NewCollectionRarityFilter>("Rarity", rarities, std::vector<CardRarity>{});
    rarity.Show_SR_Exclu_Unique(false);
    rarity.Show_C_UC_R_UR_M(true);
    std::string shown;
    for (size_t i = 0; i < rarities.size(); ++i) shown += MainOf(rarity, i).GetGameObject().ActiveSelf() ? "1" : "0";
    EXPECT_EQ(shown, "111011001") << "COMMON UNCOMMON RARE SPECIAL_RARE ULTRA_RARE MYTHIC EXCLUSIVE UNIQUE DIVINE";
    rarity.Show_C_UC_R_UR_M(false);
    shown.clear();
    for (size_t i = 0; i < rarities.size(); ++i) shown += MainOf(rarity, i).GetGameObject().ActiveSelf() ? "1" : "0";
    EXPECT_EQ(shown, "000000001") << "DIVINE is in neither group";

    const std::vector<RankType> ranks(std::begin(NewCollectionRankFilter::ORDER), std::end(NewCollectionRankFilter::ORDER));
    // Has quick toggles but an empty main row, so selecting and clearing must work without a main
    // twin. III is the third rank, index 2.
    auto& rank = MakeSection<NewCollectionRankFilter>("Rank", std::vector<RankType>{}, ranks);
    rank.SetSelectedFilter(RankType::III, true);
    EXPECT_EQ(State(QuickOf(rank, 2)), "on/lit");
    rank.Clear();
    EXPECT_EQ(State(QuickOf(rank, 2)), "off/dim");
}

// The button's states stand for no choice, FOIL and NORMAL, at 0, 1 and 2. A tap moves one state
// on and publishes the new choice; setting the state from a list moves the button silently.
TEST_F(FilterSectionsTest, TheQualityButtonStepsThroughItsThreeStatesAndShowsOneQualityLists) {
    RecordingSounds sounds;
    RectTransform& buttonRect = Box("FoilShortcut", {600, -300}, {100, 60});
    // Inactive until it has its sounds, displays and button, in the same way as the sections.
    buttonRect.GetGameObject().SetActive(false);
    Button& button = buttonRect.GetGameObject().AddComponent<Button>();
    std::vector<GameObject*> displays;
    for (int i = 0; i < 3; ++i) {
        displays.push_back(&RectTransform::Create("State" + std::to_string(i), buttonRect).GetGameObject());
        // The first display alone is on, matching the state the button begins in.
        displays.back()->SetActive(i == 0);
    }
    auto& multi = buttonRect.GetGameObject().AddComponent<Core::Scenes::Common::UI::MultiStatesButton>();
    multi.Construct(sounds);
    multi.SetParts(&button, displays, {"sfx_a", "sfx_b", "sfx_c"});
    buttonRect.GetGameObject().SetActive(true);
    auto& quality = MakeSection<NewCollectionQualityFilter>("Quality", std::vector<QualityType>{QualityType::FOIL, QualityType::NORMAL},
                                                            std::vector<QualityType>{},
                                                            [&](NewCollectionQualityFilter& section) { section.SetFoilShortcut(&multi); });
    // The section's backdrop lies over the button.
    quality.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    loop.Step();
    // Gives the first display that is on, or -1 if none is, so a button showing nothing cannot
    // pass for state 0.
    const auto shownState = [&] {
        for (int i = 0; i < 3; ++i)
            if (displays[static_cast<size_t>(i)]->ActiveSelf()) return i;
        return -1;
    };
    std::vector<std::string> published;
    auto subscription = quality.QualityShortcutClickEvent().Subscribe([&](const std::optional<QualityType>& value) {
        published.push_back(value ? (*value == QualityType::FOIL ? "FOIL" : "NORMAL") : "none");
    });
    // Three taps make a full round: FOIL, NORMAL, then none, which brings the button back to its
    // first state before the cases below.
    for (int i = 0; i < 3; ++i) {
        TestInput::Tap(Centre(buttonRect));
        loop.Step();
    }
    EXPECT_EQ(published, (std::vector<std::string>{"FOIL", "NORMAL", "none"}));
    struct Case {
        std::vector<std::optional<QualityType>> Shown;
        int State;
    };
    // A list with exactly one quality shows that quality; both, none, or a single empty value
    // count as no restriction and show state 0. In this order the first four cases each have to
    // move the button.
    const std::vector<Case> cases = {{{QualityType::NORMAL}, 2},
                                     {{QualityType::FOIL, QualityType::NORMAL}, 0},
                                     {{QualityType::FOIL}, 1},
                                     {{}, 0},
                                     {{std::nullopt}, 0}};
    for (const Case& c : cases) {
        quality.SetSelectedShortcutFilter(c.Shown);
        EXPECT_EQ(shownState(), c.State) << c.Shown.size();
    }
    EXPECT_EQ(published.size(), 3u) << "showing a state publishes nothing";
    // Leaves the button at state 1 and NORMAL lit, so that Clear has both kinds of selection to
    // undo.
    quality.SetSelectedShortcutFilter({QualityType::FOIL});
    quality.SetSelectedFilter(QualityType::NORMAL, true);
    quality.Clear();
    EXPECT_EQ(shownState(), 0);
    EXPECT_EQ(State(MainOf(quality, 1)), "off/dim");
}

// Sprites go to images by position, and the shorter of the two lists sets how many are replaced.
TEST_F(FilterSectionsTest, GradeSpritesFillTheirImagesInOrderAndExtraOnesAreIgnored) {
    const std::vector<CardGrade> grades(std::begin(NewCollectionGradeFilter::ORDER), std::end(NewCollectionGradeFilter::ORDER));
    auto& grade = MakeSection<NewCollectionGradeFilter>("Grade", grades, grades);
    std::vector<Handle<Image>> images;
    // Takes the Image of each quick toggle, in the section's grade order.
    for (size_t i = 0; i < 4; ++i) images.emplace_back(QuickOf(grade, i).GetGameObject().GetComponent<Image>());
    grade.SetShortcutGradeImages(images);
    const auto sprite = [](const std::string& name) { return std::make_shared<Sprite>(name, nullptr, Rect(0, 0, 8, 8)); };
    grade.ChangeSprites({sprite("c"), sprite("b"), sprite("a"), sprite("s")});
    // Two sprites for four images: the first two are replaced, and "a" and "s" stay from the call
    // before.
    grade.ChangeSprites({sprite("c2"), sprite("b2")});
    std::vector<std::string> names;
    for (const auto& image : images) names.push_back(image->GetSprite() ? image->GetSprite()->Name : "none");
    EXPECT_EQ(names, (std::vector<std::string>{"c2", "b2", "a", "s"}));
    // Six sprites for four images: the fourth image gets "4", and the last two sprites are
    // dropped.
    grade.ChangeSprites({sprite("1"), sprite("2"), sprite("3"), sprite("4"), sprite("5"), sprite("6")});
    EXPECT_EQ(images[3]->GetSprite()->Name, "4");
}

// The extras listen to the selected look and not to the click, so a tap by itself must change
// neither picture.
TEST_F(FilterSectionsTest, TheExtrasFollowTheSelectedLookOnly) {
    auto& toggle = MakeToggle("Sub", {0, 0});
    RectTransform& picture = Box("Picture", {0, 200}, {40, 40});
    Image& faded = *picture.GetGameObject().GetComponent<Image>();
    // Alpha 0.7 is neither of the values the extra sets, 0.2 and 1.0, so an early change would
    // show.
    faded.SetColor(Color(0.3f, 0.6f, 0.9f, 0.7f));
    Image& greyed = *Box("Grey", {0, -200}, {40, 40}).GetGameObject().GetComponent<Image>();
    auto& sub = toggle.GetGameObject().AddComponent<NewCollectionSubFilterToggleExtra>();
    sub.SetTargetGraphics({Handle<Image>(&faded)});
    auto& grey = toggle.GetGameObject().AddComponent<NewCollectionToggleGreyScaleExtra>();
    const auto material = Material::Create("Greyscale");
    // This extra is given its toggle, while the one above has to find it on its own object, as the
    // error case at the end shows.
    grey.SetParts(&toggle, {Handle<Image>(&greyed)}, material);
    loop.Step();
    Tap(toggle);
    EXPECT_FLOAT_EQ(faded.GetColor().a, 0.7f) << "nothing before the first change of the look";
    EXPECT_EQ(greyed.GetMaterial(), nullptr);
    struct Step {
        bool Selected;
        float Alpha;
        bool Grey;
    };
    // The first step sets the look to false although it was never lit, and both extras must still
    // react: alpha drops to 0.2 and the grey material goes on. Selecting restores full alpha and
    // takes the material off.
    for (const Step step : {Step{false, 0.2f, true}, Step{true, 1.0f, false}}) {
        toggle.SetSelected(step.Selected);
        EXPECT_FLOAT_EQ(faded.GetColor().a, step.Alpha);
        EXPECT_FLOAT_EQ(faded.GetColor().g, 0.6f) << "the colour is kept";
        EXPECT_EQ(greyed.GetMaterial() != nullptr, step.Grey);
    }

    // Capturing begins here, so just the messages of the object without a toggle are counted. The
    // error is expected on adding the component, with no loop step in between.
    LogCapture log;
    Box("Lonely", {400, 0}, {40, 40}).GetGameObject().AddComponent<NewCollectionSubFilterToggleExtra>();
    const auto errors = log.LinesAt(LogLevel::Error);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("No New Collection Filter Toggle found on object Lonely"), std::string::npos);
}

}  // namespace
}  // namespace VMR::Tests::Collection
