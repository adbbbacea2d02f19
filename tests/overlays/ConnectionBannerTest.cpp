#include <gtest/gtest.h>

#include <string>

#include "overlays/popup/networkstatus/NetworkStatusBanner.h"
#include "overlays/popup/networkstatus/NetworkStatusComponent.h"
#include "overlays/popup/networkstatus/NetworkStatusUIController.h"
#include "platform/render/Texture.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTreeQuery.h"

namespace {

using namespace VMR::Platform;
using namespace VMR::Platform::UiTesting;
using VMR::Core::Scenes::Context::Popup::NetworkStatus::NetworkStatusBanner;
using VMR::Core::Scenes::Context::Popup::NetworkStatus::NetworkStatusUIController;
using State = VMR::Core::Systems::Network::ConnectionState;

class ConnectionBannerTest : public UiFixture {
protected:
    ConnectionBannerTest() : banner(NetworkStatusBanner::Build(*canvasRect)) {
        banner.Listen(NetworkStatusUIController::Sources{http.AsReadOnly(), api.AsReadOnly(), game.AsReadOnly(),
                                                         apiEnabled.AsReadOnly(), gameEnabled.AsReadOnly()});
        loop.Step();
    }

    GameObject& Slot(const std::string& name) { return *UiTreeQuery::FindByPath(banner.GetGameObject(), name); }
    RectTransform& Moving(const std::string& name) {
        return dynamic_cast<RectTransform&>(UiTreeQuery::FindByPath(Slot(name), "Indicator")->GetTransform());
    }
    std::string Icon(const std::string& name) {
        const auto& sprite = Moving(name).GetGameObject().GetComponent<Image>()->GetSprite();
        return sprite ? sprite->Name : "";
    }
    float X(const std::string& name) { return Moving(name).AnchorMin().x; }
    void Settle() { loop.StepSeconds(0.3); }

    ReactiveProperty<State> http{State::Disconnected};
    ReactiveProperty<State> api{State::Disconnected};
    ReactiveProperty<State> game{State::Disconnected};
    ReactiveProperty<bool> apiEnabled{true};
    ReactiveProperty<bool> gameEnabled{false};
    NetworkStatusUIController& banner;
};

TEST_F(ConnectionBannerTest, EachIndicatorStartsInThePresentStateAndOnlyEnabledChannelsShow) {
    Settle();
    EXPECT_FLOAT_EQ(X("Http"), 0.0f) << "the HTTP link is down until a request reaches the server";
    EXPECT_FLOAT_EQ(Moving("Http").AnchorMax().x, 1.0f);
    EXPECT_EQ(Icon("Http"), "network-disconnected");
    EXPECT_TRUE(Slot("Api").ActiveSelf());
    EXPECT_FALSE(Slot("Game").ActiveSelf());
    // The moves run while the object is inactive: enabled later, the game light is already in place.
    EXPECT_FLOAT_EQ(X("Game"), 0.0f);
    http.SetValue(State::Connected);
    Settle();
    EXPECT_FLOAT_EQ(X("Http"), 1.0f);
    EXPECT_FLOAT_EQ(Moving("Http").AnchorMax().x, 2.0f);
    EXPECT_EQ(Icon("Http"), "network-connected");
    // A failed request without an answer shows it again.
    http.SetValue(State::Disconnected);
    Settle();
    EXPECT_FLOAT_EQ(X("Http"), 0.0f);
}

TEST_F(ConnectionBannerTest, ASocketConnectingThenConnectedThenLostSlidesInOutAndInAgain) {
    api.SetValue(State::Connecting);
    Settle();
    EXPECT_FLOAT_EQ(X("Api"), 0.0f);
    EXPECT_EQ(Icon("Api"), "network-connecting");
    api.SetValue(State::Connected);
    loop.StepSeconds(0.1);
    EXPECT_GT(X("Api"), 0.0f);
    EXPECT_LT(X("Api"), 1.0f);
    Settle();
    EXPECT_FLOAT_EQ(X("Api"), 1.0f);
    api.SetValue(State::Disconnected);
    Settle();
    EXPECT_FLOAT_EQ(X("Api"), 0.0f);
    EXPECT_EQ(Icon("Api"), "network-disconnected");
    EXPECT_FLOAT_EQ(Moving("Api").AnchorMin().y, 0.0f) << "only the horizontal anchors move";
    EXPECT_FLOAT_EQ(Moving("Api").AnchorMax().y, 1.0f);
}

TEST_F(ConnectionBannerTest, AChangeMidSlideStartsFromWhereTheIndicatorIsAndTakesTheFullTime) {
    api.SetValue(State::Connected);
    Settle();
    api.SetValue(State::Disconnected);
    loop.StepSeconds(0.125);
    const float midway = X("Api");
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    api.SetValue(State::Connected);
    loop.Step();
    EXPECT_NEAR(X("Api"), midway, 0.05f) << "no jump back to an end";
    loop.StepSeconds(0.2);
    EXPECT_LT(X("Api"), 1.0f) << "the new slide lasts the full 0.25 s";
    Settle();
    EXPECT_FLOAT_EQ(X("Api"), 1.0f);
}

TEST_F(ConnectionBannerTest, ADisabledChannelHidesItsIndicatorAtOnceWhateverItsState) {
    api.SetValue(State::Connecting);
    Settle();
    apiEnabled.SetValue(false);
    EXPECT_FALSE(Slot("Api").ActiveSelf());
    gameEnabled.SetValue(true);
    EXPECT_TRUE(Slot("Game").ActiveSelf());
}

TEST_F(ConnectionBannerTest, TheLightsTakeNoTapAndADestroyedBannerFollowsNothing) {
    EXPECT_FALSE(Moving("Http").GetGameObject().GetComponent<Image>()->RaycastTarget());
    Destroy(banner.GetGameObject());
    loop.Step();
    // Its subscriptions and moves are gone with it.
    api.SetValue(State::Connected);
    http.SetValue(State::Connected);
    loop.StepSeconds(0.5);
}

}  // namespace
