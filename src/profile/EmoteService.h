#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "profile/logic/CosmeticModel.h"

namespace VMR::Core::Services::Addressables {
class AccountAssetsService;
}

namespace VMR::Core::Scenes::Transition::Profile::Service {

class NewProfileService;
class NewProfileNetService;

// The duel emotes of the own profile and the selection being edited, in slot order, saved when the
// player leaves the emote screen. Lives as long as the overlay.
class EmoteService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using List = std::vector<Logic::CosmeticModel>;
    using ListPtr = std::shared_ptr<const List>;
    static constexpr size_t MAX_SELECTED = 8;

    using Inject = Platform::Deps<NewProfileNetService, NewProfileService, Services::Addressables::AccountAssetsService>;
    EmoteService(NewProfileNetService& net, NewProfileService& profile, Services::Addressables::AccountAssetsService& account);
    ~EmoteService() override;

    Platform::ReadOnlyReactiveProperty<ListPtr> EmoteRx() const { return _emoteRx.AsReadOnly(); }
    // Null until fetched; every change is a new list.
    Platform::ReadOnlyReactiveProperty<ListPtr> SelectedEmotesRx() const { return _selectedEmotesRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<std::optional<std::string>> LastEmoteUpdatedRx() const {
        return _lastEmoteUpdatedRx.AsReadOnly();
    }

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> FetchEmotesAsync(Platform::CancellationToken token);
    // Removes the emote when its id is selected, adds it otherwise.
    void ToggleEmoteSelection(const Logic::CosmeticModel* model);
    // Refused, publishing nothing, when eight are selected.
    void AddEmote(const Logic::CosmeticModel* emote);
    void RemoveEmote(const std::string& id);
    void RemoveAt(int index);
    void UpdateEmotes();
    Platform::Task<> UpdateEmotesAsync(std::optional<std::vector<std::string>> emotesIds, Platform::CancellationToken token);

private:
    NewProfileNetService& _net;
    NewProfileService& _profile;
    Services::Addressables::AccountAssetsService& _account;
    Platform::ReactiveProperty<ListPtr> _emoteRx{nullptr};
    Platform::ReactiveProperty<ListPtr> _selectedEmotesRx{nullptr};
    Platform::ReactiveProperty<std::optional<std::string>> _lastEmoteUpdatedRx{std::nullopt};
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    std::unique_ptr<Platform::CancellationTokenSource> _saveToken;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Service
