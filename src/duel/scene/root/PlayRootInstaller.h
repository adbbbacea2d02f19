#pragma once

#include <string_view>

namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayTuningRecords;
}

namespace VMR::Core::Scenes::Main::Play::Root {

// The duel root's bindings: the tuning records as ready instances, then the services that live for the
// whole duel, which every sub-scene resolves. A plain installer: the root binds no scene-local factory.
class PlayRootInstaller {
public:
    static constexpr std::string_view LOG = "PlayRootInstaller";

    // The records outlive every duel (the application keeps them).
    explicit PlayRootInstaller(Parameters::PlayTuningRecords& records) : _records(records) {}

    // The glow record is the application's own, resolved through the parent container.
    void InstallBindings(Platform::DiContainer& container);

private:
    Parameters::PlayTuningRecords& _records;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root
