#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/render/Texture.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Services::Addressables {

class AddressablesService;

// Sprites and texts of the account cosmetics by identifier: avatars, frames, end-of-turn attacks, emotes,
// card backs, hand backgrounds (the in-game footer) and insignias.
class AccountAssetsService {
public:
    static constexpr std::string_view LOG = "AccountAssetsService";

    using Inject = Platform::Deps<AddressablesService, Localization::LocalizationService>;
    AccountAssetsService(AddressablesService& assets, Localization::LocalizationService& localization)
        : _assets(assets), _localization(localization) {}
    virtual ~AccountAssetsService() = default;

    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Every load here is released at the next main-scene change, when the screens that asked go (a sprite
    // still shown keeps its picture). For these three the token is not passed on: a started load completes.
    Platform::Task<SpritePtr> GetAvatarAsync(std::string id, Platform::CancellationToken token = {});
    Platform::Task<SpritePtr> GetAvatarFrameAsync(std::string id, Platform::CancellationToken token = {});
    Platform::Task<SpritePtr> GetEndTurnAttackAsync(std::string id, Platform::CancellationToken token = {});
    // A miss is logged.
    virtual Platform::Task<SpritePtr> GetEmoteAsync(std::string name);
    Platform::Task<SpritePtr> GetCardBackAsync(std::string id);
    Platform::Task<SpritePtr> GetHandBackgroundAsync(std::string id);
    Platform::Task<SpritePtr> GetInsigniaAsync(std::string id);

    // The content key of an avatar; empty for a character avatar whose number does not read.
    static std::string AvatarKey(std::string_view id);

    std::string GetAvatarName(const std::string& id) const;
    std::string GetAvatarUnlockDesc(const std::string& id) const;
    std::string GetFrameName(const std::string& id) const;
    std::string GetFrameUnlockDesc(const std::string& id) const;
    std::string GetEmoteName(const std::string& id) const;
    std::string GetEmoteUnlockDesc(const std::string& id) const;
    std::string GetCardBackName(const std::string& id) const;
    std::string GetCardBackDesc(const std::string& id) const;
    std::string GetCardBackUnlockDesc(const std::string& id) const;
    std::string GetHandBackgroundName(const std::string& id) const;
    std::string GetInsigniaName(const std::string& id) const;
    std::string GetInsigniaUnlockDesc(const std::string& id) const;

private:
    Platform::Task<SpritePtr> LoggedAsync(std::string key, std::string what);
    std::string Text(const std::string& key) const;
    // The generic text when the cosmetic's own is blank.
    std::string TextOr(const std::string& key, const std::string& fallbackKey) const;
    // A card-back text that is blank goes to the console as an error.
    std::string CardBackText(const std::string& id, const std::string& part) const;
    std::string CharacterText(const std::string& id, const std::string& genericKey, const std::string& part) const;

    AddressablesService& _assets;
    Localization::LocalizationService& _localization;
};

}  // namespace VMR::Core::Services::Addressables
