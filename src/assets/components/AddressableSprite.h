/*
 * Declares a component that loads one referenced sprite into the image or sprite renderer beside
 * it. Construct and SetReference supply the inputs, Awake finds the targets, and Start begins the
 * load. The token source, alpha and target pointers carry state from one step to the next.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/content/ContentSystem.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Image;
class SpriteRenderer;
class Sprite;
}  // namespace VMR::Platform

namespace VMR::Core::Services::Addressables {

class AddressablesService;

// Fills the image and/or sprite renderer of its object with the sprite behind an editor-set reference,
// once the content is ready; the targets stay hidden until then.
class AddressableSprite : public Platform::Behaviour {
public:
    static constexpr std::string_view LOG = "AddressableSprite";

    AddressableSprite() = default;
    // Target pointers, validity flag and token source keep their defaults in the copy, so it needs
    // its own Awake before Load works.
    AddressableSprite(const AddressableSprite& other);

    using InjectMethod = Platform::Deps<AddressablesService>;
    // Keeps only the address, so the service must outlive the component.
    void Construct(AddressablesService& assets) { _assets = &assets; }
    void SetReference(Platform::ContentReference reference) { _reference = std::move(reference); }

    void Load();
    void ReloadSprite();
    Platform::Task<> LoadAsync(Platform::CancellationToken token);
    void ApplySprite(const std::shared_ptr<Platform::Sprite>& sprite, Platform::Image& image);
    void ApplySprite(const std::shared_ptr<Platform::Sprite>& sprite, Platform::SpriteRenderer& renderer);

protected:
    void Awake() override;
    void Start() override { Load(); }
    void OnDestroy() override;

private:
    std::string PathOf() const;

    AddressablesService* _assets = nullptr;
    Platform::ContentReference _reference;
    Platform::Image* _image = nullptr;
    Platform::SpriteRenderer* _sprite = nullptr;
    // False until Awake has found at least one target.
    bool _isValid = false;
    float _initialAlpha = 1.0f;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Services::Addressables
