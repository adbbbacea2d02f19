#pragma once

#include <memory>
#include <string_view>

#include "duel/scene/grid/Coordinates.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
}
namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models {
class PlayCapturesPreviewModel;
class PlayCaptureConditionsModel;
}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Models

namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services {

// The latest capture preview of the server, and what a hand card placed on a cell would capture.
class PlayCapturePreviewService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayCapturePreviewService";

    using PreviewValue = std::shared_ptr<const Models::PlayCapturesPreviewModel>;
    using ConditionsValue = std::shared_ptr<const Models::PlayCaptureConditionsModel>;

    using Inject = Platform::Deps<Core::Services::Duel::DuelFacade>;
    explicit PlayCapturePreviewService(Core::Services::Duel::DuelFacade& facade);
    ~PlayCapturePreviewService() override;

    void Initialize() override;
    void Dispose() override;

    // None until the first preview; each preview replaces the last one whole.
    Platform::ReadOnlyReactiveProperty<PreviewValue> Preview() const { return _preview->AsReadOnly(); }
    void Set(PreviewValue preview) { _preview->SetValue(std::move(preview)); }

    // A mock duel has no server preview: a card then takes its cell's orthogonal neighbours. Otherwise
    // none wherever a level of the preview is missing.
    ConditionsValue GetCapturables(std::string_view cardUuid, const Play::Utils::Grid::Coordinates& coordinates) const;

private:
    Core::Services::Duel::DuelFacade& _facade;
    std::unique_ptr<Platform::ReactiveProperty<PreviewValue>> _preview;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Supplement::Services
