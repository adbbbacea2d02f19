/*
 * Checks that the tabs of the details page show the right containers and highlights and play the
 * right sound. The fixture builds a small UI tree, stores the opening tab in the details service
 * and then starts the manager, which connects the navigation service with the view. Tests change
 * tabs by simulated taps or directly through the navigation service, then read the result from the
 * active state of the objects and from the recorded sounds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/details/ProductNavManager.h"
#include "collection/pages/details/ProductNavService.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "overlays/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TestInput.h"
#include "platform/ui/UiFixture.h"

namespace VMR::Tests::Collection {
namespace {

using namespace Platform;
using Core::Scenes::Main::NewCollection::ItemNavTab;
using Core::Scenes::Main::NewCollection::ProductDetailsService;
namespace Details = Core::Scenes::Main::NewCollection::Branches::ProductDetails;

// Keeps the keys in the order they were asked for. Tests compare the whole list, so a missing,
// extra or swapped sound fails.
class NavSounds final : public Core::Services::Audio::AudioService {
public:
    std::shared_ptr<Core::Utils::IVerifiableDisposable> PlaySound(const std::string& key, std::optional<Core::Services::Audio::AudioLoopTransition>,
                                                                  float) override {
        Played.push_back(key);
        return nullptr;
    }
    std::vector<std::string> Played;
};

// Only the tab asked for at opening matters here; no page is pushed without a navigation.
class NavDetails final : public ProductDetailsService {
public:
    NavDetails() = default;
};

class ProductNavManagerTest : public UiTesting::UiFixture {
protected:
    // Builds a new tree on each call, while the services are shared by all calls in a test.
    void Build(ItemNavTab opening) {
        RectTransform& root = Box("Nav", {0, 0}, {600, 800});
        Details::ProductNavUIController::Parts parts;
        // The three buttons are 200 apart and 150 wide, which leaves a gap of 50, so a tap at one
        // centre cannot hit a neighbour.
        overview = &Box("Overview", {-200, 350}, {150, 60}, &root).GetGameObject().AddComponent<Button>();
        skin = &Box("Skin", {0, 350}, {150, 60}, &root).GetGameObject().AddComponent<Button>();
        lore = &Box("Lore", {200, 350}, {150, 60}, &root).GetGameObject().AddComponent<Button>();
        parts.OverviewButton = *overview;
        parts.SkinButton = *skin;
        parts.LoreButton = *lore;
        parts.OverviewHighlight = Box("OverviewHighlight", {-200, 300}, {150, 10}, &root);
        parts.SkinHighlight = Box("SkinHighlight", {0, 300}, {150, 10}, &root);
        parts.LoreHighlight = Box("LoreHighlight", {200, 300}, {150, 10}, &root);
        // The three tab containers cover the same area, so which one is active is all that tells
        // the tabs apart.
        parts.OverviewContainer = Box("OverviewContainer", {0, 100}, {600, 200}, &root);
        parts.SkinContainer = Box("SkinContainer", {0, 100}, {600, 200}, &root);
        parts.LoreContainer = Box("LoreContainer", {0, 100}, {600, 200}, &root);
        parts.SharedContainer = Box("SharedContainer", {0, -200}, {600, 200}, &root);
        view = &root.GetGameObject().AddComponent<Details::ProductNavUIController>();
        view->SetParts(std::move(parts));
        // The opening tab has to be stored before Initialize, since the manager selects it when it
        // starts.
        details.Open("IAN", opening);
        manager.emplace(nav, *view, details, sounds);
        manager->Initialize();
        loop.Step();
    }
    // Which of overview, skin, lore and shared show, as "OSLX" letters.
    std::string Shown() {
        const auto& p = view->GetParts();
        std::string shown;
        // Also asserts that container and highlight agree, so a call to Shown checks the
        // highlights too. The letter in the message names the tab that differs.
        auto add = [&](const Handle<RectTransform>& container, const Handle<RectTransform>& highlight, char letter) {
            const bool on = container.Get()->GetGameObject().ActiveSelf();
            if (highlight.Get()) {
                EXPECT_EQ(on, highlight.Get()->GetGameObject().ActiveSelf()) << letter;
            }
            if (on) shown += letter;
        };
        add(p.OverviewContainer, p.OverviewHighlight, 'O');
        add(p.SkinContainer, p.SkinHighlight, 'S');
        add(p.LoreContainer, p.LoreHighlight, 'L');
        // The shared container belongs to no single tab and has no highlight, so the empty handle
        // skips that comparison.
        add(p.SharedContainer, {}, 'X');
        return shown;
    }
    // Sends a real tap at the button's centre instead of calling its handler. The step afterwards
    // lets the input be processed.
    void Press(Button& button) {
        TestInput::Tap(Centre(static_cast<RectTransform&>(button.GetGameObject().GetTransform())));
        loop.Step();
    }

    // The manager is built on the sounds, details and navigation members, so it is declared after
    // them and destroyed before them.
    NavSounds sounds;
    NavDetails details;
    Details::ProductNavService nav;
    Details::ProductNavUIController* view = nullptr;
    std::optional<Details::ProductNavManager> manager;
    Button *overview = nullptr, *skin = nullptr, *lore = nullptr;
};

TEST_F(ProductNavManagerTest, TheOpeningTabIsSelected_TheLoreTagOpensOnTheLoreWithItsSound) {
    struct Case {
        ItemNavTab opening;
        const char* shown;
        const char* sound;
    };
    // The shared container shows with the overview and the skin but not with the lore, hence "L"
    // without an X.
    for (const Case c : {Case{ItemNavTab::Overview, "OX", "sfx-ui-click-bottom-bar"}, Case{ItemNavTab::Skin, "SX", "sfx-ui-click-bottom-bar"},
                         Case{ItemNavTab::Lore, "L", "sfx-collection-open-lore"}}) {
        // Cleared before Build, because the sound under test is played while the manager starts.
        sounds.Played.clear();
        Build(c.opening);
        EXPECT_EQ(nav.CurrentTabRx().Value(), c.opening);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(sounds.Played, std::vector<std::string>{c.sound});
        // The next row reuses the same navigation service and sounds. A manager still listening
        // there would react to the next opening as well.
        manager->Dispose();
        manager.reset();
    }
}

TEST_F(ProductNavManagerTest, EachButtonShowsExactlyItsTab_AnUnknownValueChangesNothing) {
    Build(ItemNavTab::Overview);
    sounds.Played.clear();
    Press(*lore);
    EXPECT_EQ(Shown(), "L");
    Press(*skin);
    EXPECT_EQ(Shown(), "SX");
    Press(*overview);
    EXPECT_EQ(Shown(), "OX");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(sounds.Played, (std::vector<std::string>{"sfx-collection-open-lore", "sfx-ui-click-bottom-bar", "sfx-ui-click-bottom-bar"}));
    nav.SelectTab(static_cast<ItemNavTab>(7));
    EXPECT_EQ(Shown(), "OX");
    manager->Dispose();
    // The button still exists and receives the tap, so an unchanged view shows that the manager
    // has let go of it.
    Press(*lore);
    EXPECT_EQ(Shown(), "OX") << "a disposed manager no longer listens";
}

}  // namespace
}  // namespace VMR::Tests::Collection
