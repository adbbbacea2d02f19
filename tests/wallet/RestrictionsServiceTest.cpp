/*
 * Checks that minting is refused below level 10 and when signed out, allowed from level 10 up, and
 * that a refusal shows the player a popup with the configured text. The fixture binds the service
 * and writes that text before the wallet starts; the test then changes the user and asks the
 * running service again.
 */
#include <gtest/gtest.h>

#include <string>

#include "WalletWorld.h"
#include "wallet/RestrictionsService.h"

using namespace VMR;
using namespace VMR::Tests::WalletTesting;
using Core::Services::Blockchain::RestrictionsService;

namespace RestrictionsServiceTest {

class RestrictionsServiceTest : public WalletWorld {
protected:
    void SetUp() override {
        World.Container.Bind<RestrictionsService>().AsSingle();
        Texts.Write("profile", R"({"mint/not-level-n": "Minting opens at level 10."})");
        StartWallet();
    }
};

TEST_F(RestrictionsServiceTest, MintingOpensAtLevelTenAndBelowThePlayerIsTold) {
    struct Case {
        const char* Name;
        bool SignedIn;
        int Level;
        bool Allowed;
    };
    for (const Case& c : {Case{"level 9", true, 9, false}, Case{"level 10", true, 10, true}, Case{"level 11", true, 11, true},
                          Case{"signed out", false, 0, false}}) {
        SCOPED_TRACE(c.Name);
        if (c.SignedIn) {
            Users().Set(User("player-1", std::nullopt, c.Level));
        } else {
            Users().Clear(false);
        }
        EXPECT_EQ(Resolve<RestrictionsService>().CanMint(), c.Allowed);
        // The loop must run before the popup is looked at. The allowed cases wait equally long, so
        // they also show that none turns up late.
        Loop.StepSeconds(0.5);
        EXPECT_EQ(PopupShown(), !c.Allowed);
        if (!c.Allowed) {
            EXPECT_EQ(PopupText("Message"), "Minting opens at level 10.");
            // Closes the popup, because the level 10 case that follows level 9 expects none on
            // screen.
            TapPopupButton(0);
        }
    }
}

}  // namespace RestrictionsServiceTest
