/*
 * Declares the logic half of the card-back panel, created by injection and active between
 * Initialize and Dispose. Initialize subscribes to the view and to the deck page's channel and
 * starts the first refresh; Dispose cancels pending work and drops the subscriptions. The
 * asynchronous methods take the token as a parameter, so they can test it without reading a member
 * of a manager that may be gone.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/models/CardBackModel.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
class DeckNetService;
}
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}
namespace VMR::Core::Services::Navigation::Back {
class BackService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class CardBackWidget;
class NewCollectionCardBackController;
class NewCollectionCardBackService;
class NewCollectionDeckBuilderService;
class NewCollectionDeckContentService;

// The card-back panel's logic: lists the offered card backs, marks the deck's own, previews the picked one
// and saves it on confirm. The selection is held by card back, so it outlives a rebuild of the tiles.
class NewCollectionCardBackManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionCardBackManager";

    using Inject = Platform::Deps<NewCollectionCardBackController, NewCollectionCardBackService, NewCollectionDeckContentService,
                                  NewCollectionDeckBuilderService, Transition::Loading::LoadingService, Services::Layout::LayoutService,
                                  Services::Navigation::Back::BackService, Services::Cards::DeckNetService,
                                  Services::Instantiation::InstantiationService>;
    // Only stores the references; subscriptions and requests wait for Initialize. The parameters
    // follow the order of the Inject list, so change both together.
    NewCollectionCardBackManager(NewCollectionCardBackController& ui, NewCollectionCardBackService& service, NewCollectionDeckContentService& content,
                                 NewCollectionDeckBuilderService& builder, Transition::Loading::LoadingService& loading,
                                 Services::Layout::LayoutService& layout, Services::Navigation::Back::BackService& back,
                                 Services::Cards::DeckNetService& net, Services::Instantiation::InstantiationService& instantiation);
    ~NewCollectionCardBackManager() override;

    void Initialize() override;
    // May be called more than once; only the first call acts. The destructor calls it too.
    void Dispose() override;

    // Null until a tile is picked or the deck's card back is found among the tiles.
    const std::shared_ptr<CardBackModel>& Selected() const { return _selected; }

private:
    Platform::Task<> RefreshCardBackAsync(Platform::CancellationToken token);
    Platform::Task<> ShowDeckCardBackAsync(std::shared_ptr<CardBackModel> model, Platform::CancellationToken token);
    // The card back the deck counts as having, which falls back to the builder's default.
    std::shared_ptr<CardBackModel> DeckCardBack() const;
    void SelectCurrentCardBack();
    void MarkSelected();
    void SelectCardBack(const std::shared_ptr<CardBackModel>& model);
    void OpenPanel();
    void ClosePanel();
    // Closes the panel even when there was nothing to save, but not after cancellation.
    Platform::Task<> ConfirmAsync(Platform::CancellationToken token);

    // This and the references below are borrowed, so the services have to outlive the manager.
    NewCollectionCardBackController& _ui;
    NewCollectionCardBackService& _service;
    NewCollectionDeckContentService& _content;
    NewCollectionDeckBuilderService& _builder;
    Transition::Loading::LoadingService& _loading;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    Services::Cards::DeckNetService& _net;
    Services::Instantiation::InstantiationService& _instantiation;

    bool _disposed = false;
    // Created in Initialize; its token is handed to each coroutine started here.
    std::unique_ptr<Platform::CancellationTokenSource> _tokenLife;
    Platform::CompositeDisposable _disposables;
    // Kept apart from the other subscriptions because it lives only while the panel is open and is
    // replaced at each opening.
    Platform::Disposable _backDisposable;
    // Shared with the tile's model at first, then kept alive here when the tiles are destroyed;
    // matched to new tiles by id.
    std::shared_ptr<CardBackModel> _selected;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
