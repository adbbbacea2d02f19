/*
 * Declares a banner that is wired by Construct and SetParts and then driven by Fill and
 * SetVisible. Fill sets the content without showing it, and SetVisible starts the fade and returns
 * without waiting for it. The parts are held as handles, so a part that has gone is skipped.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class CanvasGroup;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI::Gameplay {
class BlastWidget;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters {
struct PlayMulliganParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan {

// The mulligan banner: who plays first, the hint, and the blasts both players bring, whose icons grow
// one after another once the banner has faded in.
class PlayMulliganController : public Platform::Behaviour {
public:
    using Widget = Common::UI::Gameplay::BlastWidget;
    using Sprites = std::optional<std::vector<std::shared_ptr<Platform::Sprite>>>;

    using InjectMethod = Platform::Deps<Root::Parameters::PlayMulliganParameters>;
    void Construct(Root::Parameters::PlayMulliganParameters& params) { _params = &params; }

    // Defined in the source file, which includes the full widget, text and canvas group types that
    // are only declared here.
    PlayMulliganController();
    PlayMulliganController(const PlayMulliganController&) = delete;
    ~PlayMulliganController() override;

    // A widget's place in its list decides which sprite it gets and when it grows.
    void SetParts(Platform::CanvasGroup& group, std::vector<Widget*> playerBlasts, std::vector<Widget*> opponentBlasts,
                  Platform::Text& firstPlayerText, Platform::Text& hintText);
    // This and the two text getters give null while their part is not set.
    Platform::CanvasGroup* Group() const { return _group.Get(); }
    Platform::Text* FirstPlayerText() const { return _firstPlayerText.Get(); }
    Platform::Text* HintText() const { return _hintText.Get(); }
    const std::vector<Platform::Handle<Widget>>& PlayerBlasts() const { return _playerBlasts; }
    const std::vector<Platform::Handle<Widget>>& OpponentBlasts() const { return _opponentBlasts; }

    // An absent or empty sprite list leaves that side's widgets untouched, but the texts are still
    // set.
    void Fill(const std::string& firstPlayer, const std::string& hint, const Sprites& playerBlasts, const Sprites& opponentBlasts);
    // Showing a banner that is already visible runs the delays and the growth again.
    void SetVisible(bool isVisible);

protected:
    void OnDestroy() override;

private:
    // Static because it works only on the lists it is given, which lets one routine serve both
    // players.
    static void Apply(const std::vector<Platform::Handle<Widget>>& widgets, const Sprites& sprites);
    Platform::Task<> ShowAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> GrowAllAsync(std::vector<Platform::Handle<Widget>> widgets, Platform::CancellationToken token);
    Platform::Task<> GrowAsync(Platform::Handle<Widget> widget, Platform::CancellationToken token);

    // Null until Construct; SetVisible then changes nothing on the banner.
    Root::Parameters::PlayMulliganParameters* _params = nullptr;
    Platform::Handle<Platform::CanvasGroup> _group;
    std::vector<Platform::Handle<Widget>> _playerBlasts;
    std::vector<Platform::Handle<Widget>> _opponentBlasts;
    Platform::Handle<Platform::Text> _firstPlayerText;
    Platform::Handle<Platform::Text> _hintText;
    // Belongs to the latest SetVisible call and reaches down to each icon's growth.
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Mulligan
