#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace VMR::Core::Scenes::Common::UI {

// Elements floating over a vertical list move with it until they reach a line just below a header, stay
// there while the list scrolls on, and come back with the list. They are not children of the content.
class StickyButtonsOnScroll : public Platform::Behaviour {
public:
    StickyButtonsOnScroll() = default;
    StickyButtonsOnScroll(const StickyButtonsOnScroll& other)
        : Platform::Behaviour(other),
          StickyOffset(other.StickyOffset),
          _scrollRect(other._scrollRect),
          _stickyElements(other._stickyElements),
          _header(other._header) {}
    ~StickyButtonsOnScroll() override;

    void SetParts(Platform::ScrollRect* scrollRect, const std::vector<Platform::RectTransform*>& stickyElements,
                  Platform::RectTransform* header);
    // Screen pixels kept between the header's bottom edge and the elements.
    float StickyOffset = 30.0f;

    bool IsInitialized() const { return _isInitialized; }
    void ResetPosition();

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_scrollRect, _header);
        map.Remap(_stickyElements);
    }

private:
    Platform::Task<> InitializeAsync(Platform::CancellationToken token);
    void OnScroll();
    void Release();

    Platform::Handle<Platform::ScrollRect> _scrollRect;
    std::vector<Platform::Handle<Platform::RectTransform>> _stickyElements;
    Platform::Handle<Platform::RectTransform> _header;
    float _headerBottomScreenY = 0.0f;
    std::vector<Platform::Vector2> _initialAnchoredPositions;
    Platform::Vector2 _contentInitialAnchoredPosition;
    Platform::Vector2 _contentLastAnchoredPosition;
    Platform::CompositeDisposable _disposables;
    bool _isInitialized = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Common::UI
