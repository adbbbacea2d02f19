/*
 * Holds the editable state behind the cosmetic choices: five lists and one selection, each kept in
 * a reactive property as a shared pointer to const data. Readers observe them through read-only
 * views, so every change passes through this class. The fetch methods and the save are tasks that
 * take a cancellation token, while the setters return at once. Since published objects are const,
 * a changed choice reaches observers as a new object and not as an edit of the old one.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "profile/logic/CosmeticModel.h"
#include "profile/logic/NewProfileInfoModel.h"

namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
class AddressablesService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

class NewProfileService;
class NewProfileNetService;
class NewProfileDataService;

// The five cosmetic lists of the own profile, fetched once when the overlay starts, and the selection being
// edited, saved in one request. Lives as long as the overlay.
class NewProfileCosmeticService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using List = std::vector<Logic::CosmeticModel>;
    using ListPtr = std::shared_ptr<const List>;
    using SelectionPtr = std::shared_ptr<const Logic::UserCosmeticInfoModel>;
    using SpritePtr = Logic::UserCosmeticInfoModel::SpritePtr;
    static constexpr std::string_view MISSING_DESC = "Missing localization key";

    using Inject = Platform::Deps<NewProfileNetService, Services::User::UserService, NewProfileDataService, NewProfileService,
                                  Services::Addressables::AccountAssetsService, Services::Localization::LocalizationService,
                                  Services::Addressables::AddressablesService>;
    // Parameters come in the order of the Deps list above, the same seven services. They are kept
    // as references, so each must outlive this object.
    NewProfileCosmeticService(NewProfileNetService& net, Services::User::UserService& user, NewProfileDataService& profileData,
                              NewProfileService& profile, Services::Addressables::AccountAssetsService& account,
                              Services::Localization::LocalizationService& localization,
                              Services::Addressables::AddressablesService& addressables);
    ~NewProfileCosmeticService() override;

    // The pointer is null until a selection has been set, so observers must check it before
    // reading an id or a picture.
    Platform::ReadOnlyReactiveProperty<SelectionPtr> UserCosmeticRx() const { return _userCosmeticRx.AsReadOnly(); }
    // Null here means that no list has been published yet, which differs from a pointer to an
    // empty list. The same holds for the four lists below.
    Platform::ReadOnlyReactiveProperty<ListPtr> AvatarsRx() const { return _avatarsRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ListPtr> FramesRx() const { return _framesRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ListPtr> InsigniasRx() const { return _insigniasRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ListPtr> EndTurnAttacksRx() const { return _endTurnAttacksRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<ListPtr> BlastGaugesRx() const { return _blastGaugesRx.AsReadOnly(); }

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> FetchAvatarAsync(Platform::CancellationToken token);
    Platform::Task<> FetchFrameAsync(Platform::CancellationToken token);
    Platform::Task<> FetchInsigniaAsync(Platform::CancellationToken token);
    Platform::Task<> FetchEndTurnAttackAsync(Platform::CancellationToken token);
    Platform::Task<> FetchBlastGaugeAsync(Platform::CancellationToken token);

    // Replaces the selection as a whole, unlike the setters below, which each change one kind.
    // Passing null puts the property back to its starting value.
    void SetUserCosmeticInfo(SelectionPtr info) { _userCosmeticRx.SetValue(std::move(info)); }
    // Each choice publishes a copy of the selection with that kind replaced; nothing is sent until the save.
    void SetAvatar(std::string id, SpritePtr img);
    void SetFrame(std::string id, SpritePtr img);
    // The insignia is the one kind with a level; it travels with the id and picture so the three
    // change in one publication.
    void SetInsignia(std::string id, SpritePtr img, int lv);
    void SetEndTurnAttack(std::string id, SpritePtr img);
    void SetBlastGauge(std::string id, SpritePtr img);

    // A new save cancels what is left of the previous one (its refresh and reload).
    void SaveUserCosmetic();
    Platform::Task<> SaveUserCosmeticAsync(Platform::CancellationToken token);

private:
    // Returns by value: a setter can alter the copy freely while observers still hold the earlier
    // selection.
    Logic::UserCosmeticInfoModel CopyOfSelection() const;
    std::string Text(const std::string& key) const;

    NewProfileNetService& _net;
    Services::User::UserService& _user;
    NewProfileDataService& _profileData;
    NewProfileService& _profile;
    Services::Addressables::AccountAssetsService& _account;
    Services::Localization::LocalizationService& _localization;
    Services::Addressables::AddressablesService& _addressableService;
    Platform::ReactiveProperty<SelectionPtr> _userCosmeticRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _avatarsRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _framesRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _insigniasRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _endTurnAttacksRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _blastGaugesRx{nullptr};
    // Two sources, so that cancelling the tokens of one leaves work bound to the other running.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _saveToken;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
