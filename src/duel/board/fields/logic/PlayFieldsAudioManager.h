#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Core::Utils {
class IVerifiableDisposable;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Services {
class PlayFieldService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayFieldModel;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic {

// The field's sounds: its intro, then a loop 1 s later while it lasts, and its outro once it ends.
class PlayFieldsAudioManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float INTRO_DURATION = 1.0f;
    static constexpr std::string_view INTRO_FORMAT = "sfx-play-field-{0}-intro";
    static constexpr std::string_view LOOP_FORMAT = "sfx-play-field-{0}-loop";
    static constexpr std::string_view OUTRO_FORMAT = "sfx-play-field-{0}-outro";
    using Inject = Platform::Deps<Services::Audio::AudioService, Root::Gameplay::Services::PlayFieldService>;

    PlayFieldsAudioManager(Services::Audio::AudioService& audio, Root::Gameplay::Services::PlayFieldService& service);
    ~PlayFieldsAudioManager() override;

    void Initialize() override;
    // A loop still playing stops here, without its outro: it never outlives the duel.
    void Dispose() override;

    void OnFieldChanged(std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel> field);
    // The sound key of an element in one of the formats.
    static std::string KeyOf(std::string_view format, DTO::TcgCommon::CardElement element);

private:
    Platform::Task<> ChangeFieldAsync(std::shared_ptr<const Root::Gameplay::Models::PlayFieldModel> field, Platform::CancellationToken token);
    void StopLoop();

    Services::Audio::AudioService& _audio;
    Root::Gameplay::Services::PlayFieldService& _service;
    Platform::Disposable _sub;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    std::optional<DTO::TcgCommon::CardElement> _element;
    std::shared_ptr<Core::Utils::IVerifiableDisposable> _loop;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields::Logic
