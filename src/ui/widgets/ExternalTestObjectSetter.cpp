#include "ui/widgets/ExternalTestObjectSetter.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common::UI {

void ExternalTestObjectSetter::Start() {
    // Without the build's flags the flag reads as unset.
    const bool externalTest = _env && _env->ParseBool(Systems::Env::EnvVariables::KEY_IS_EXTERNAL_TEST);
    GetGameObject().SetActive(externalTest == StateExternalTest);
}

}  // namespace VMR::Core::Scenes::Common::UI
