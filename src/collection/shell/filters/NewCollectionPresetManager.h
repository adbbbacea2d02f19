#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/shell/filters/FilterRelatedFeature.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Cards {
class CollectionNetService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Main::NewCollection::UI {
class DropdownPresetUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFilterPresetPopup;
class NewCollectionFiltersService;

// The player's named filter presets: loaded with the signed-in user, offered in the preset dropdown after
// the default preset, applied to the screen family on display, marked with "*" while its filter differs,
// and stored in the user's extra data on a save. Creating and deleting change the local list only.
class NewCollectionPresetManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // The default preset included: the server keeps at most 25.
    static constexpr int MAX_PRESET = 26;
    static constexpr std::string_view DEFAULT_PRESET_KEY = "collection/preset/default";
    static constexpr std::string_view DELETE_MESSAGE_KEY = "collection/preset/delete";
    static constexpr std::string_view DELETE_TITLE_KEY = "common/warning";
    static constexpr std::string_view DELETE_BUTTON_KEY = "common/delete";
    static constexpr std::string_view MODIFIED_MARK = "*";

    using ModelPtr = std::shared_ptr<const NewCollectionFiltersModel>;

    using Inject = Platform::Deps<UI::DropdownPresetUIController, NewCollectionFilterPresetPopup, Services::User::UserService,
                                  Services::Cards::CollectionNetService, Services::Localization::LocalizationService,
                                  NewCollectionFiltersService, Context::Popup::PopupService>;
    NewCollectionPresetManager(UI::DropdownPresetUIController& ui, NewCollectionFilterPresetPopup& presetPopup,
                               Services::User::UserService& users, Services::Cards::CollectionNetService& net,
                               Services::Localization::LocalizationService& localization, NewCollectionFiltersService& filters,
                               Context::Popup::PopupService& popups);
    ~NewCollectionPresetManager() override;
    NewCollectionPresetManager(const NewCollectionPresetManager&) = delete;
    NewCollectionPresetManager& operator=(const NewCollectionPresetManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void OnCreate();
    void CreatePreset(const std::string& name);
    void OnSelectPreset(int index);
    void OnDeletePreset(int index);
    void OnSavePreset(int index);
    void OnUpdateCurrentFilter(const ModelPtr& model, FilterRelatedFeature feature);
    void RefreshPresets();
    void UpdateUserPresets();
    void OnPresetUpdate(const NewCollectionFiltersModel* filter, FilterRelatedFeature feature);
    static bool EqualsFiltersList(const std::vector<ModelPtr>* a, const std::vector<ModelPtr>* b);

    // The preset each screen family has chosen; a replacement is applied to that family's filter.
    Platform::ReactiveDictionary<FilterRelatedFeature, ModelPtr>& CurrentPresetFilter() { return _currentPresetFilter; }
    const std::vector<ModelPtr>& Presets() const { return _presets; }
    bool IsCurrentFilterModified() const { return _isCurrentFilterModified; }

private:
    void InitializePreset();
    Platform::Task<> LoadAsync(Platform::CancellationToken token);
    ModelPtr ChosenPreset() const;
    void ChoosePreset(ModelPtr preset);
    // The first preset of the list equal to the chosen one; 0 (the default) when none is.
    int ChosenPosition() const;
    static std::string Label(const ModelPtr& preset);

    // Scene views: a frame where the tree is gone before this manager is disposed finds them absent.
    Platform::Handle<UI::DropdownPresetUIController> _ui;
    Platform::Handle<NewCollectionFilterPresetPopup> _presetPopup;
    Services::User::UserService& _users;
    Services::Cards::CollectionNetService& _net;
    Services::Localization::LocalizationService& _localization;
    NewCollectionFiltersService& _filters;
    Context::Popup::PopupService& _popups;

    std::vector<ModelPtr> _presets;
    // What the server holds as far as this visit knows: the loaded list and selection, then the last ones sent.
    std::vector<ModelPtr> _initPresets;
    int _initIndex = 0;
    Platform::ReactiveDictionary<FilterRelatedFeature, ModelPtr> _currentPresetFilter;
    bool _isCurrentFilterModified = false;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellation;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
