/*
 * Loads five kinds of cosmetics of the own profile, each into its own published list, and keeps
 * the current choice as one model that the setters replace piece by piece. The fetches run
 * independently and share a pattern: request the items, load their pictures together, test for
 * cancellation, publish the whole list. The setters change only the local choice; SaveUserCosmetic
 * sends it to the server and then refreshes the user and the profile. The fetches started by
 * Initialize and the saves have separate token sources, so renewing a save doesn't stop a fetch.
 */
#include "profile/NewProfileCosmeticService.h"

#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "profile/NewProfileDataService.h"
#include "profile/NewProfileNetService.h"
#include "profile/NewProfileService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Profile::Service {

using Logic::CosmeticModel;
using Logic::CosmeticType;
using Platform::CancellationToken;
using Platform::Task;
using Utils::Extensions::CancellationTokenSourceExtensions;
using SpritePtr = NewProfileCosmeticService::SpritePtr;

NewProfileCosmeticService::NewProfileCosmeticService(NewProfileNetService& net, Services::User::UserService& user,
                                                     NewProfileDataService& profileData, NewProfileService& profile,
                                                     Services::Addressables::AccountAssetsService& account,
                                                     Services::Localization::LocalizationService& localization,
                                                     Services::Addressables::AddressablesService& addressables)
    : _net(net), _user(user), _profileData(profileData), _profile(profile), _account(account), _localization(localization),
      _addressableService(addressables) {}

// Cancels both sources for an owner that lets the service go without calling Dispose.
NewProfileCosmeticService::~NewProfileCosmeticService() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_saveToken);
}

void NewProfileCosmeticService::Initialize() {
    _lifeToken = std::make_unique<Platform::CancellationTokenSource>();
    // The source above is created for another player's profile as well, but no list is requested
    // then.
    if (!_profile.IsOwnProfile) return;
    // One token serves all five fetches, so cancelling the source ends them together.
    const CancellationToken token = _lifeToken->Token();
    // None of the five is awaited. Each publishes its own list when it is done, so a slow or
    // failed one doesn't hold back the others.
    FetchAvatarAsync(token).Forget();
    FetchFrameAsync(token).Forget();
    FetchInsigniaAsync(token).Forget();
    FetchEndTurnAttackAsync(token).Forget();
    FetchBlastGaugeAsync(token).Forget();
}

void NewProfileCosmeticService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_saveToken);
    // Released only after the cancelling above, which still needs the sources.
    _lifeToken.reset();
    _saveToken.reset();
}

std::string NewProfileCosmeticService::Text(const std::string& key) const { return _localization.Get(key); }

namespace {

// The picture loads of one answer's items, started side by side in the server's order.
template <class Item, class Load>
std::vector<Task<SpritePtr>> StartCosmeticPictureLoads(const std::vector<Item>& items, const Load& load) {
    std::vector<Task<SpritePtr>> loads;
    loads.reserve(items.size());
    // An item without an id gets a load too. Skipping it would shift the later pictures, as the
    // callers pair sprites[i] with items[i].
    for (const Item& item : items) loads.push_back(load(item.Id.value_or("")));
    return loads;
}

}  // namespace

Task<> NewProfileCosmeticService::FetchAvatarAsync(CancellationToken token) {
    const auto response = co_await _net.AvatarFindManyAsync(token);
    // A failed or empty answer keeps the list published before; the other fetches do the same.
    if (!response.IsSuccess() || !response.Data()) co_return;
    // A reference into response, which lives in the coroutine's frame and so outlasts the wait for
    // the pictures.
    const auto& items = *response.Data();
    auto loads = StartCosmeticPictureLoads(items, [this, token](const std::string& id) { return _account.GetAvatarAsync(id, token); });
    // Awaited on its own: the compiler mishandles awaits inside conditions.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    // Tested after the last wait: nothing suspends from here to the publishing, so a fetch
    // cancelled while its pictures loaded publishes nothing.
    if (token.IsCancellationRequested()) co_return;
    auto list = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i].Id.value_or("");
        // The model is filled by position, so the values have to follow the order of its fields.
        // Two swapped strings would still compile and would show the wrong text.
        list->push_back(CosmeticModel{_account.GetAvatarName(id), std::string(MISSING_DESC), _account.GetAvatarUnlockDesc(id),
                                      CosmeticType::Avatar, 0, id, items[i].Owned, sprites[i], "", items[i].Selected});
    }
    // Published once and complete, so a reader doesn't see a list that is still growing.
    _avatarsRx.SetValue(std::move(list));
}

Task<> NewProfileCosmeticService::FetchFrameAsync(CancellationToken token) {
    const auto response = co_await _net.AvatarFrameFindManyAsync(token);
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto& items = *response.Data();
    // Pictures come from the avatar frame lookup, while the names and unlock texts below come from
    // the frame lookups; all of them use the same id.
    auto loads = StartCosmeticPictureLoads(items, [this, token](const std::string& id) { return _account.GetAvatarFrameAsync(id, token); });
    // Awaited on its own: the compiler mishandles awaits inside conditions.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;
    auto list = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i].Id.value_or("");
        list->push_back(CosmeticModel{_account.GetFrameName(id), std::string(MISSING_DESC), _account.GetFrameUnlockDesc(id),
                                      CosmeticType::Frame, 0, id, items[i].Owned, sprites[i], "", items[i].Selected});
    }
    _framesRx.SetValue(std::move(list));
}

Task<> NewProfileCosmeticService::FetchInsigniaAsync(CancellationToken token) {
    const auto response = co_await _net.EventInsigniaFindManyAsync(token);
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto& items = *response.Data();
    // This lookup takes no token, so cancelling doesn't reach the picture loads themselves; the
    // test after the wait drops their result.
    auto loads = StartCosmeticPictureLoads(items, [this](const std::string& id) { return _account.GetInsigniaAsync(id); });
    // Awaited on its own: the compiler mishandles awaits inside conditions.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;
    auto list = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i].Id.value_or("");
        // The insignia record carries no selection flag, and this list no level of its own.
        list->push_back(CosmeticModel{_account.GetInsigniaName(id), std::string(MISSING_DESC), _account.GetInsigniaUnlockDesc(id),
                                      CosmeticType::Insignia, 0, id, items[i].Owned, sprites[i], "", false});
    }
    _insigniasRx.SetValue(std::move(list));
}

Task<> NewProfileCosmeticService::FetchEndTurnAttackAsync(CancellationToken token) {
    const auto response = co_await _net.EndTurnAttackFindManyAsync(token);
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto& items = *response.Data();
    auto loads = StartCosmeticPictureLoads(items, [this](const std::string& id) {
                // The picture's address is the id followed by a suffix that NewProfileDataService
                // defines, so both services build it from the same constant. No token is passed
                // here either.
                return _addressableService.GetSingleAsync<Platform::Sprite>(id + std::string(NewProfileDataService::END_TURN_ATTACK_SUFFIX),
                                                                            true);
            });
    // Awaited on its own: the compiler mishandles awaits inside conditions.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;
    auto list = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i].Id.value_or("");
        // The texts come from localization keys built around the id: "abc" reads
        // "entity/attack-animation/abc/name" for the name and "entity/attack-animation/abc/unlock"
        // for the unlock text.
        list->push_back(CosmeticModel{Text("entity/attack-animation/" + id + "/name"), std::string(MISSING_DESC),
                                      Text("entity/attack-animation/" + id + "/unlock"), CosmeticType::EndTurnAttack, 0, id,
                                      items[i].Owned, sprites[i], "", items[i].Selected});
    }
    _endTurnAttacksRx.SetValue(std::move(list));
}

Task<> NewProfileCosmeticService::FetchBlastGaugeAsync(CancellationToken token) {
    const auto response = co_await _net.BlastGaugeFindManyAsync(token);
    if (!response.IsSuccess() || !response.Data()) co_return;
    const auto& items = *response.Data();
    auto loads = StartCosmeticPictureLoads(items, [this](const std::string& id) {
                // Works like the end-turn attacks, with the gauge's own suffix.
                return _addressableService.GetSingleAsync<Platform::Sprite>(id + std::string(NewProfileDataService::BLAST_GAUGE_SUFFIX), true);
            });
    // Awaited on its own: the compiler mishandles awaits inside conditions.
    const std::vector<SpritePtr> sprites = co_await Platform::WhenAll(std::move(loads));
    if (token.IsCancellationRequested()) co_return;
    auto list = std::make_shared<List>();
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string id = items[i].Id.value_or("");
        // The keys use "special-attack-bar" for what the code calls a blast gauge: "abc" reads
        // "entity/special-attack-bar/abc/name". Renaming one side alone would break the lookup.
        list->push_back(CosmeticModel{Text("entity/special-attack-bar/" + id + "/name"), std::string(MISSING_DESC),
                                      Text("entity/special-attack-bar/" + id + "/unlock"), CosmeticType::BlastGauge, 0, id,
                                      items[i].Owned, sprites[i], "", items[i].Selected});
    }
    _blastGaugesRx.SetValue(std::move(list));
}

// Gives the setters a copy to change, or a default model when nothing has been chosen yet, so the
// first setter call works without a special case.
Logic::UserCosmeticInfoModel NewProfileCosmeticService::CopyOfSelection() const {
    const SelectionPtr current = _userCosmeticRx.Value();
    return current ? *current : Logic::UserCosmeticInfoModel{};
}

// Like the other setters, changes its own part of a copy and publishes that as a new object. The
// remaining choices carry over, and a reader who holds the former model doesn't see it change.
void NewProfileCosmeticService::SetAvatar(std::string id, SpritePtr img) {
    auto next = CopyOfSelection();
    next.AvatarId = std::move(id);
    next.AvatarSprite = std::move(img);
    _userCosmeticRx.SetValue(std::make_shared<const Logic::UserCosmeticInfoModel>(std::move(next)));
}

void NewProfileCosmeticService::SetFrame(std::string id, SpritePtr img) {
    auto next = CopyOfSelection();
    next.FrameId = std::move(id);
    // Id and picture are replaced in the same copy, so a reader doesn't meet a new id with the old
    // picture.
    next.FrameSprite = std::move(img);
    _userCosmeticRx.SetValue(std::make_shared<const Logic::UserCosmeticInfoModel>(std::move(next)));
}

void NewProfileCosmeticService::SetInsignia(std::string id, SpritePtr img, int lv) {
    auto next = CopyOfSelection();
    next.InsigniaId = std::move(id);
    next.InsigniaSprite = std::move(img);
    // The level travels with the id and the picture in one publishing, but it stays local: the
    // save sends only the insignia's id.
    next.InsigniaLevel = lv;
    _userCosmeticRx.SetValue(std::make_shared<const Logic::UserCosmeticInfoModel>(std::move(next)));
}

// Takes effect for readers at once; the server learns of it with the next SaveUserCosmetic.
void NewProfileCosmeticService::SetEndTurnAttack(std::string id, SpritePtr img) {
    auto next = CopyOfSelection();
    next.EndTurnAttackId = std::move(id);
    next.EndTurnAttackSprite = std::move(img);
    _userCosmeticRx.SetValue(std::make_shared<const Logic::UserCosmeticInfoModel>(std::move(next)));
}

void NewProfileCosmeticService::SetBlastGauge(std::string id, SpritePtr img) {
    auto next = CopyOfSelection();
    next.BlastGaugeId = std::move(id);
    next.BlastGaugeSprite = std::move(img);
    // The copy is moved into a const model, so from here on a change needs another copy.
    _userCosmeticRx.SetValue(std::make_shared<const Logic::UserCosmeticInfoModel>(std::move(next)));
}

void NewProfileCosmeticService::SaveUserCosmetic() {
    // Renewed before the token is taken, so that the new save runs under its own source and not
    // under that of the save before.
    _saveToken = CancellationTokenSourceExtensions::Renew(_saveToken);
    SaveUserCosmeticAsync(_saveToken->Token()).Forget();
}

Task<> NewProfileCosmeticService::SaveUserCosmeticAsync(CancellationToken token) {
    // The pointer is held for the whole save, so the ids sent are those chosen when it began. A
    // setter called meanwhile publishes another object and leaves this one alone.
    const SelectionPtr selection = _userCosmeticRx.Value();
    // Without a choice there is nothing to send, and the refreshes are skipped too.
    if (!selection) co_return;
    (void)co_await _net.UpdateUserCosmeticsAsync(token, selection->AvatarId, selection->FrameId, selection->InsigniaId,
                                                 selection->EndTurnAttackId, selection->BlastGaugeId);
    // The order matters: user and profile are read again only after the server has answered the
    // update, or they could bring back the old cosmetics. The answer itself isn't examined, so the
    // refreshes follow a refused update as well.
    if (token.IsCancellationRequested()) co_return;
    (void)co_await _user.RefreshAsync(token);
    if (token.IsCancellationRequested()) co_return;
    // This call takes no token, so the test above is the last point at which a cancelled save
    // stops before the profile is refreshed.
    co_await _profileData.RefreshProfileAwaitable();
}

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
