/*
 * Hides the image and sprite renderer of an object on waking, fetches the referenced sprite
 * asynchronously, then shows it with the target's stored alpha. Awake has to run before Load,
 * which refuses to start while no target is known. Each Load takes a fresh token, and LoadAsync
 * checks that token after every wait before it touches the targets. After a successful fill the
 * component disables itself, and ReloadSprite enables it again before loading anew.
 */
#include "assets/components/AddressableSprite.h"

#include "assets/AddressablesService.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "utils/TaskUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Addressables {

namespace {
using Utils::Logging::Log;
using Utils::Extensions::CancellationTokenSourceExtensions;
}  // namespace

// A copy looks for its own targets and loads on its own.
AddressableSprite::AddressableSprite(const AddressableSprite& other)
    : Behaviour(other), _assets(other._assets), _reference(other._reference), _initialAlpha(other._initialAlpha) {}

void AddressableSprite::Awake() {
    _image = GetGameObject().GetComponent<Platform::Image>();
    _sprite = GetGameObject().GetComponent<Platform::SpriteRenderer>();
    if (_image) {
        Platform::Color color = _image->GetColor();
        // The alpha has to be read before it is zeroed below, because ApplySprite restores this
        // value.
        _initialAlpha = color.a;
        _image->SetEnabled(false);
        color.a = 0.0f;
        // GetColor gave a copy, so the change must be written back; the renderer's Tint below is
        // changed in place.
        _image->SetColor(color);
    }
    if (_sprite) {
        _initialAlpha = _sprite->Tint.a;
        _sprite->SetEnabled(false);
        _sprite->Tint.a = 0.0f;
    }
    _isValid = _image || _sprite;
}

// A load under way reads members of this component, so it is cancelled as the object goes.
void AddressableSprite::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

std::string AddressableSprite::PathOf() const { return Utils::Extensions::TransformExtensions::GetHierarchyPath(GetTransform(), true); }

void AddressableSprite::Load() {
    if (!_isValid) {
        Log::Error("The object " + GetGameObject().Name() + " has neither an image nor a sprite renderer", LOG);
        return;
    }
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Load returns at once and hands its caller no result.
    Utils::TaskUtils::StopWith(LoadAsync(_token->Token()), *this).Forget();
}

void AddressableSprite::ReloadSprite() {
    // Undoes the disabling at the end of the previous successful load.
    SetEnabled(true);
    Load();
}

Platform::Task<> AddressableSprite::LoadAsync(Platform::CancellationToken token) {
    // The service pointer is tested as part of the wait, so a load started before Construct waits
    // instead of reading a null pointer.
    co_await Platform::WaitUntil([this] { return _assets && _assets->IsReady(); }, token);
    if (token.IsCancellationRequested()) co_return;
    std::shared_ptr<Platform::Sprite> sprite = co_await _assets->GetSingleWithCacheAsync(_reference, true);
    // The fetch may outlast a cancellation; without this second check a late sprite would still be
    // applied.
    if (token.IsCancellationRequested()) co_return;
    // On failure the targets stay hidden and this component stays enabled.
    if (!sprite) {
        Log::Error("The asset reference of " + PathOf() + " is invalid", LOG);
        co_return;
    }
    if (_image) ApplySprite(sprite, *_image);
    if (_sprite) ApplySprite(sprite, *_sprite);
    // This switches off the component, not the targets just shown.
    SetEnabled(false);
}

void AddressableSprite::ApplySprite(const std::shared_ptr<Platform::Sprite>& sprite, Platform::Image& image) {
    // Must come before SetSprite, or the new sprite would set it off. It only warns: the sprite
    // found is replaced all the same.
    if (image.GetSprite())
        Log::Warning(Utils::Extensions::TransformExtensions::GetHierarchyPath(image.GetTransform(), true) + " already holds the sprite " +
                         image.GetSprite()->Name + ", which would ship with the client",
                     LOG);
    image.SetSprite(sprite);
    Platform::Color color = image.GetColor();
    color.a = _initialAlpha;
    image.SetColor(color);
    // Enabled last, so the image does not appear with the old sprite or zero alpha.
    image.SetEnabled(true);
}

void AddressableSprite::ApplySprite(const std::shared_ptr<Platform::Sprite>& sprite, Platform::SpriteRenderer& renderer) {
    if (renderer.GetSprite())
        Log::Warning(Utils::Extensions::TransformExtensions::GetHierarchyPath(renderer.GetTransform(), true) + " already holds the sprite " +
                         renderer.GetSprite()->Name + ", which would ship with the client",
                     LOG);
    // The size is saved and put back because a new sprite may change it: a sliced renderer of 4 by
    // 2 is 4 by 2 again afterwards.
    if (renderer.DrawMode == Platform::SpriteDrawMode::Sliced) {
        const Platform::Vector2 size = renderer.Size();
        renderer.SetSprite(sprite);
        renderer.SetSize(size);
    } else {
        renderer.SetSprite(sprite);
    }
    renderer.Tint.a = _initialAlpha;
    renderer.SetEnabled(true);
}

}  // namespace VMR::Core::Services::Addressables
