#pragma once

#include "contracts/common/CommonEnums.h"
#include "platform/di/Di.h"
#include "platform/engine/Engine.h"

namespace VMR::Core::Services::Duel {
class DuelFacade;
}

namespace VMR::Core::Scenes::Main::Play::End {

class PlayEndController;

// Developer commands of the end screen, present only in editor runs of builds that are not live: they
// feed a fake end step into the duel pipe.
class PlayEndDebugger : public Platform::Behaviour {
public:
    using InjectMethod = Platform::Deps<Services::Duel::DuelFacade>;
    void Construct(Services::Duel::DuelFacade& facade) { _facade = &facade; }
    void SetView(PlayEndController* view) { _view = view; }

    // Whether this run may have the debugger at all.
    static bool IsAllowed();

    void MockVictory() { End(DTO::TcgCommon::DuelResultType::VICTORY); }
    void MockDefeat() { End(DTO::TcgCommon::DuelResultType::DEFEAT); }
    void MockDraw();
    void Clear();

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void End(DTO::TcgCommon::DuelResultType result);

    Services::Duel::DuelFacade* _facade = nullptr;
    Platform::Handle<PlayEndController> _view;
};

}  // namespace VMR::Core::Scenes::Main::Play::End
