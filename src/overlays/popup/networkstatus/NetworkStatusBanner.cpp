/*
 * Assembles the banner's object tree in code and returns its controller. Build makes the clipped
 * column, Indicator makes one fixed slot with a moving child inside it, and Dot makes the plain
 * square sprites. The component sits on the slot while its handles point at the child, so the
 * controller can switch a whole slot on or off and the slide moves only what is inside it. The
 * controller comes back with no source to follow, and until the caller passes one to Listen the
 * lights stay parked.
 */
#include "overlays/popup/networkstatus/NetworkStatusBanner.h"

#include <memory>
#include <string>

#include "overlays/popup/networkstatus/NetworkStatusComponent.h"
#include "overlays/popup/networkstatus/NetworkStatusUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "utils/TextureUtils.h"

namespace VMR::Core::Scenes::Context::Popup::NetworkStatus {

using namespace Platform;

namespace {

std::shared_ptr<Sprite> Dot(std::string name, Color color) {
    return Sprite::Create(std::move(name), Utils::TextureUtils::CreateTexture2D(16, 16, color));
}

NetworkStatusComponent& Indicator(std::string name, RectTransform& column, int row) {
    const float size = NetworkStatusBanner::SLOT;
    RectTransform& slot = RectTransform::Create(name, column);
    slot.SetAnchorMin({1, 1});
    slot.SetAnchorMax({1, 1});
    slot.SetPivot({1, 1});
    slot.SetSizeDelta({size, size});
    // Rows are 50 units apart, 44 of slot and 6 of gap: row 0 sits at 0, row 1 at -50 and row 2 at
    // -100.
    slot.SetAnchoredPosition({0, -static_cast<float>(row) * (size + 6.0f)});
    RectTransform& moving = RectTransform::Create("Indicator", slot);
    moving.SetAnchorMin({1, 0});
    moving.SetAnchorMax({2, 1});
    // A border of 6 on each side leaves an icon of 32 by 32 in the slot of 44.
    moving.SetOffsetMin({6, 6});
    moving.SetOffsetMax({-6, -6});
    Image& icon = moving.GetGameObject().AddComponent<Image>();
    // A status light never takes a tap meant for the screen below it.
    icon.SetRaycastTarget(false);
    auto& indicator = slot.GetGameObject().AddComponent<NetworkStatusComponent>();
    indicator.SetParts(moving, icon);
    return indicator;
}

}  // namespace

NetworkStatusUIController& NetworkStatusBanner::Build(Transform& parent) {
    RectTransform& banner = RectTransform::Create("NetworkStatus", parent);
    banner.SetAnchorMin({1, 1});
    banner.SetAnchorMax({1, 1});
    banner.SetPivot({1, 1});
    // The height is 144, three slots and two gaps of 6, so the last row, from 100 to 144, just
    // fits inside the mask.
    banner.SetSizeDelta({SLOT, 3 * SLOT + 12.0f});
    banner.SetAnchoredPosition({-12, -12});
    // A light slid out of its slot is clipped away instead of showing at the screen's edge.
    banner.GetGameObject().AddComponent<RectMask2D>();
    NetworkStatusUIController::Parts parts;
    parts.Http = Indicator("Http", banner, 0);
    parts.Api = Indicator("Api", banner, 1);
    parts.Game = Indicator("Game", banner, 2);
    parts.ConnectedSprite = Dot("network-connected", {0.30f, 0.78f, 0.40f, 1.0f});
    parts.ConnectingSprite = Dot("network-connecting", {0.96f, 0.72f, 0.22f, 1.0f});
    parts.DisconnectedSprite = Dot("network-disconnected", {0.88f, 0.26f, 0.24f, 1.0f});
    auto& controller = banner.GetGameObject().AddComponent<NetworkStatusUIController>();
    controller.SetParts(std::move(parts));
    return controller;
}

}  // namespace VMR::Core::Scenes::Context::Popup::NetworkStatus
