#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/rx/ReactiveProperty.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {
class PlayCardModel;
}

namespace VMR::Core::Scenes::Main::Play::Root::UI {

// The card whose details panel is shown, none while it is closed.
class PlayCardDetailsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PlayCardDetailsService";

    using CardValue = std::shared_ptr<Gameplay::Models::PlayCardModel>;

    PlayCardDetailsService();
    ~PlayCardDetailsService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::ReadOnlyReactiveProperty<CardValue> Card() const { return _card->AsReadOnly(); }

    // A second request for the card shown (by uuid, whatever the object) closes the panel; another card
    // switches to it; none closes it.
    void Show(CardValue card);
    void Hide() { Show(nullptr); }

private:
    std::unique_ptr<Platform::ReactiveProperty<CardValue>> _card;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::UI
