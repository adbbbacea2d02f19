#pragma once

#include <optional>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class RectTransform;
class Text;
class Transform;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
}
namespace VMR::Core::Scenes::Main::Play::Root::Parameters::Blasts {
struct BlastDrawOfFateParameters;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

class PlayDrawOfFateHeptagramWidget;

// The draw of fate's element wheel: seven icons pushed out from the centre, the clicked one named, and
// once the server has answered, that icon joins the drawn card or breaks before the wheel folds up.
class PlayDrawOfFateHeptagramController : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    using Parameters = Root::Parameters::Blasts::BlastDrawOfFateParameters;
    static constexpr const char* TITLE_KEY = "play/hud/blasts/sa-draw-of-fate/choose-element";
    static constexpr float ANGLE_STEP = 51.42857f;
    static constexpr float REDUCE_DURATION = 0.25f;

    struct Parts {
        Platform::Handle<Platform::RectTransform> Container;
        Platform::Handle<PlayDrawOfFateHeptagramWidget> Template;
        Platform::Handle<Platform::Transform> CardElement;
        Platform::Handle<Platform::Text> Title;
    };

    using InjectMethod = Platform::Deps<Core::Services::Localization::LocalizationService, Parameters>;
    void Construct(Core::Services::Localization::LocalizationService& localization, const Parameters& parameters) {
        _localization = &localization;
        _params = &parameters;
    }
    // Given by the installer where the application holds the card extras; without them the icons stay
    // empty and the wheel is built at once.
    void SetExtras(Core::Services::Addressables::GlobalCardExtrasService* extras) { _extras = extras; }

    PlayDrawOfFateHeptagramController() = default;
    PlayDrawOfFateHeptagramController(const PlayDrawOfFateHeptagramController&) = delete;
    ~PlayDrawOfFateHeptagramController() override;

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // The element clicked; cancelled when the token is before a click.
    Platform::Task<CardElement> SelectElementAsync(Platform::CancellationToken token);
    Platform::Task<> HideAsync(bool isSuccess, Platform::CancellationToken token);
    void Hide();

    Platform::Task<> SetVisibleAsync(bool isVisible, Platform::CancellationToken token);
    Platform::Task<> JoinAsync(Platform::CancellationToken token);
    Platform::Task<> ReduceAsync(Platform::CancellationToken token);
    void ResetShifts();
    void Create();
    void OnElementClicked(PlayDrawOfFateHeptagramWidget& widget, CardElement element);

    static float AngleOf(int index) { return static_cast<float>(index) * ANGLE_STEP - 90.0f; }
    const std::vector<Platform::Handle<PlayDrawOfFateHeptagramWidget>>& Widgets() const { return _widgets; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Core::Services::Localization::LocalizationService* _localization = nullptr;
    Core::Services::Addressables::GlobalCardExtrasService* _extras = nullptr;
    const Parameters* _params = nullptr;
    Parts _parts;
    std::vector<Platform::Handle<PlayDrawOfFateHeptagramWidget>> _widgets;
    Platform::Handle<PlayDrawOfFateHeptagramWidget> _clickedWidget;
    std::optional<CardElement> _clickedElement;
    std::optional<Platform::CompositeDisposable> _disposables;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
