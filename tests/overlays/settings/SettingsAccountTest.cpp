/*
 * Checks the account section of the settings: deactivating or deleting the account, logging out,
 * copying the identifier, and hiding the section in a duel. An account request passes two stages.
 * The action popup offers the checkboxes and raises an event on confirm; then a general popup,
 * recorded in Shown, asks once more. Only its emphasised button goes on to open the portal, which
 * the tests read from Calls along with logouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsWorld.h"
#include "overlays/settings/account/AccountAction.h"
#include "overlays/settings/account/SettingsAccountActionPopupController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CustomCheckbox.h"
#include "utils/ClipboardUtils.h"
#include "utils/URLUtils.h"
#include "support/TestPaths.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Scenes::Transition::Settings::AccountAction;
using Core::Scenes::Transition::Settings::SettingsAccountActionPopupController;
using Strings = std::vector<std::string>;

namespace {

class SettingsAccountTest : public Tests::Overlays::SettingsWorld {
protected:
    static constexpr const char* POPUP = "AccountActionPopup/Canvas/";

    // The tests compare against the portal address from this data. A failed assertion in SetUp
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(Core::Utils::URLUtils::Load(::VMR::Tests::SourceDir() + "/data")); }

    // The popup counts as shown only when its canvas and its panel are both active.
    bool PopupShown() { return Part("AccountActionPopup/Canvas").ActiveSelf() && Part(std::string(POPUP) + "Panel").ActiveSelf(); }
    Core::UI::CustomCheckbox& Box(const char* name) {
        return Widget<Core::UI::CustomCheckbox>(std::string(POPUP) + "Panel/" + name);
    }
    bool ConfirmEnabled() { return Widget<Button>(std::string(POPUP) + "Panel/Buttons/ConfirmButton").IsInteractable(); }
    void TapPopup(const std::string& path) { Tap(Part(std::string(POPUP) + path)); }
    // The last popup's button by its label: hidden first, then its action, as the popup layer does.
    void Press(const std::string& label) {
        // The fatal assertions here return from this helper only, which is why it returns void;
        // the calling test runs on after a failure.
        ASSERT_FALSE(Shown.empty());
        for (const auto& button : *Shown.back()->Buttons) {
            if (button.Name != label) continue;
            // A button may carry no callback; pressing it then does nothing but still counts as
            // found.
            if (button.ClickCallback) button.ClickCallback();
            return;
        }
        FAIL() << "no button " << label;
    }
    // Puts label, order and emphasis into one list, so a single comparison covers all three, as in
    // Cancel followed by "Deactivate (emphasised)". An index past the recorded popups throws.
    Strings ButtonsOf(size_t index) {
        Strings names;
        for (const auto& button : *Shown.at(index)->Buttons) names.push_back(button.Name + (button.IsEmphasized ? " (emphasised)" : ""));
        return names;
    }
    std::vector<AccountAction> Confirmed;
};

TEST_F(SettingsAccountTest, TheActionPopupOpensFreshAndDeactivationWinsOverDeletion) {
    StartWorld();
    OpenSettings();
    auto& popup = *Part("AccountActionPopup").GetComponent<SettingsAccountActionPopupController>();
    // Collects the confirmed actions in order, so the test can tell one event from two.
    auto sub = popup.ConfirmEvent().Subscribe([this](const AccountAction& action) { Confirmed.push_back(action); });
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Widget<Text>("Sections/Account/ProfileIdButton/Label").GetText(), USER_ID);

    Tap(Part("Sections/Account/DeactivateButton"));
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(ConfirmEnabled());
    TapPopup("Panel/DeactivateCheckbox");
    EXPECT_TRUE(ConfirmEnabled());
    TapPopup("Panel/DeactivateCheckbox");
    EXPECT_FALSE(ConfirmEnabled()) << "unchecked again";
    TapPopup("Panel/Buttons/ConfirmButton");
    EXPECT_TRUE(PopupShown()) << "nothing chosen: confirm does nothing";

    // Deletion is ticked first and deactivation second, yet the one confirm must yield a single
    // Deactivate and no Delete.
    TapPopup("Panel/DeleteCheckbox");
    TapPopup("Panel/DeactivateCheckbox");
    TapPopup("Panel/Buttons/ConfirmButton");
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Confirmed, (std::vector<AccountAction>{AccountAction::Deactivate}));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0]->Title, "Deactivate account");
    EXPECT_EQ(Shown[0]->Message, "Deactivate for now?");
    EXPECT_EQ(ButtonsOf(0), (Strings{"Cancel", "Deactivate (emphasised)"}));

    // Opened again after a confirmation: both boxes unchecked, confirm disabled.
    Tap(Part("Sections/Account/DeactivateButton"));
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(Box("DeactivateCheckbox").IsChecked().Value());
    EXPECT_FALSE(Box("DeleteCheckbox").IsChecked().Value());
    EXPECT_FALSE(ConfirmEnabled());
    TapPopup("Panel/DeleteCheckbox");
    TapPopup("Panel/Buttons/ConfirmButton");
    // Confirmed and Shown still hold the first request, so the new one is read from the back of
    // the lists and at index 1.
    EXPECT_EQ(Confirmed.back(), AccountAction::Delete);
    EXPECT_EQ(Shown.back()->Title, "Delete account");
    EXPECT_EQ(ButtonsOf(1), (Strings{"Cancel", "Delete (emphasised)"}));
    sub.Dispose();
}

TEST_F(SettingsAccountTest, TheDimOverlayAndTheCancelButtonBothCancel) {
    StartWorld();
    OpenSettings();
    auto& popup = *Part("AccountActionPopup").GetComponent<SettingsAccountActionPopupController>();
    int cancels = 0;
    auto sub = popup.CancelEvent().Subscribe([&](const Unit&) { ++cancels; });
    for (const char* path : {"Overlay", "Panel/Buttons/CancelButton"}) {
        SCOPED_TRACE(path);
        Tap(Part("Sections/Account/DeactivateButton"));
        // A choice is made before each cancel, so that confirming would have had something to act
        // on; the empty Shown at the end proves that the choice was dropped.
        TapPopup("Panel/DeleteCheckbox");
        // Wrapped in a string to compare the text; comparing the two pointers would not reliably
        // do so.
        if (std::string(path) == "Overlay") {
            // A corner of the dim overlay, away from the panel.
            TapAt({20, 20});
        } else {
            TapPopup(path);
        }
        EXPECT_FALSE(PopupShown());
    }
    // One event for each of the two ways out, so neither raises it twice.
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(Shown.empty());
    sub.Dispose();
}

TEST_F(SettingsAccountTest, EditAndAConfirmedRequestOpenThePortalAndLogOutAsksFirst) {
    StartWorld();
    OpenSettings();
    const std::string portal = Core::Utils::URLUtils::PORTAL();
    Tap(Part("Sections/Account/EditButton"));
    EXPECT_EQ(Calls.Calls, (Strings{"open " + portal}));

    Tap(Part("Sections/Account/DeactivateButton"));
    TapPopup("Panel/DeleteCheckbox");
    TapPopup("Panel/Buttons/ConfirmButton");
    Press("Cancel");
    // The one call left is the edit button's, from before the popup.
    EXPECT_EQ(Calls.Calls.size(), 1u) << "cancel does nothing";
    Tap(Part("Sections/Account/DeactivateButton"));
    TapPopup("Panel/DeleteCheckbox");
    TapPopup("Panel/Buttons/ConfirmButton");
    Press("Delete");
    // Confirming a deletion leaves the same trace as the edit button: the portal is opened, and no
    // other call is recorded.
    EXPECT_EQ(Calls.Calls, (Strings{"open " + portal, "open " + portal}));

    Tap(Part("Sections/Account/LogoutButton"));
    EXPECT_EQ(Shown.back()->Title, "Log out");
    EXPECT_EQ(Shown.back()->Message, "Leave now?");
    // The two deletion confirmations are still in Shown, so the logout popup is found at the last
    // index, not at 0.
    EXPECT_EQ(ButtonsOf(Shown.size() - 1), (Strings{"Cancel", "Ok (emphasised)"}));
    Press("Cancel");
    EXPECT_EQ(Calls.Calls.size(), 2u);
    Tap(Part("Sections/Account/LogoutButton"));
    Press("Ok");
    EXPECT_EQ(Calls.Calls.back(), "logout");
}

TEST_F(SettingsAccountTest, TheIdentifierGoesToTheClipboardOnlyWhileSignedIn) {
    StartWorld();
    OpenSettings();
    // A known text in the clipboard tells a fresh copy from what was there before.
    Core::Utils::ClipboardUtils::Set("before");
    Tap(Part("Sections/Account/ProfileIdButton"));
    EXPECT_EQ(Core::Utils::ClipboardUtils::Get(), USER_ID);
    EXPECT_TRUE(Shown.empty());

    Core::Utils::ClipboardUtils::Set("before");
    // The user goes away while the settings stay open, so the tap has to heed the present state
    // and not the identifier shown on opening.
    Users.SetUser(nullptr);
    Tap(Part("Sections/Account/ProfileIdButton"));
    EXPECT_EQ(Core::Utils::ClipboardUtils::Get(), "before");
}

TEST_F(SettingsAccountTest, InAStartedDuelTheAccountAndSystemSectionsAreHidden) {
    StartWorld();
    // The duel is already running when the settings open. Gameplay stays visible below, so the
    // duel hides chosen sections and not all that need a user.
    StartDuel();
    OpenSettings();
    EXPECT_FALSE(Visible("Sections/Account"));
    EXPECT_FALSE(Visible("Sections/System"));
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Visible("Sections/Gameplay"));
}

}  // namespace
