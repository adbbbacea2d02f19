/*
 * Declares a widget that switches a cell's capture mark between two looks with an animated scale.
 * SetLooks provides the looks, and SetVisible returns at once while the change runs as a task that
 * the next call replaces.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View {

// The capture mark of one cell: a look with an icon (a direct capture) and one without (an indirect one).
class PlayBoardCapturePreviewWidget : public Platform::Behaviour {
public:
    // Used for growing and shrinking alike, however much of the scale is left to cover.
    static constexpr float SCALE_DURATION = 0.25f;

    PlayBoardCapturePreviewWidget() = default;
    // Copies only the look handles. The token source, the stored scale and the visible flag start
    // afresh, so a clone does not share a running animation.
    PlayBoardCapturePreviewWidget(const PlayBoardCapturePreviewWidget& other)
        : Behaviour(other), _previewWithoutIcon(other._previewWithoutIcon), _previewWithIcon(other._previewWithIcon) {}
    ~PlayBoardCapturePreviewWidget() override;

    void SetLooks(Platform::Transform& withoutIcon, Platform::Transform& withIcon) {
        _previewWithoutIcon = withoutIcon;
        _previewWithIcon = withIcon;
    }
    Platform::Transform* PreviewWithoutIcon() const { return _previewWithoutIcon.Get(); }
    Platform::Transform* PreviewWithIcon() const { return _previewWithIcon.Get(); }

    // Gives the state last asked for, so it is already false while the mark is still shrinking.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible, bool withIcon);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SetVisibleAsync(bool isVisible, bool withIcon, Platform::CancellationToken token);
    // Static, so a look's scaling does not depend on the widget staying alive.
    static Platform::Task<> ScaleLookAsync(Platform::Handle<Platform::Transform> look, bool show, float initialScale,
                                           Platform::CancellationToken token);

    Platform::Handle<Platform::Transform> _previewWithoutIcon;
    Platform::Handle<Platform::Transform> _previewWithIcon;
    std::optional<float> _initialScale;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    bool _isVisible = false;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Board::Captures::View
