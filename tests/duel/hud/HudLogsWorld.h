#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "duel/client/models/protocol/DuelAction.h"
#include "duel/hud/HudSceneWorld.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/models/PlayCardModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VMR::Tests::DuelTesting {

// The HUD over the stand-in's English play texts, with the common and entity texts the log, the menu and
// the hints read; actions go through the root's applier as the ordered stream hands them over.
class HudLogsWorld : public HudSceneWorld {
protected:
    static constexpr const char* LOG_TEXTS = R"({
        "common/infinite": "Infinite",
        "common/quit": "Quit",
        "common/surrender": "Surrender",
        "common/yes": "Yes",
        "common/no": "No",
        "entity/blast/sa-fireball/name": "Fireball",
        "entity/blast/sa-gravitational-wave/name": "Gravitational wave",
        "entity/blast/sa-drone-command/name": "Drone",
        "entity/rune/loot/name": "Loot",
        "entity/rune/mage/name": "Mage",
        "entity/rune/mage/hint/level-2": "Choose the cell the mage rune strikes hard"
    })";

    // A world that serves its own cosmetics binds the account assets itself.
    // With the real recovery, the derived world binds the bootstrap and reconnection it runs.
    explicit HudLogsWorld(bool bindAccountAssets = true, bool realRecovery = false)
        : HudSceneWorld(realRecovery, LOG_TEXTS, false, bindAccountAssets) {}

    using DuelAction = Core::Services::Duel::Models::Protocol::DuelAction;
    using Card = Core::Scenes::Main::Play::Root::Gameplay::Models::PlayCardModel;
    using Cell = Core::Scenes::Main::Play::Utils::Grid::Coordinates;

    static std::shared_ptr<Card> MakeCard(const std::string& uuid, const std::string& name, int32_t power, bool controlled) {
        auto model = std::make_shared<Core::Services::Cards::CardModel>();
        model->Uuid = uuid;
        model->Name = name;
        model->CurrentPower = power;
        auto card = std::make_shared<Card>(model);
        card->IsControlled = controlled;
        return card;
    }

    template <class Payload, class... Args>
    std::shared_ptr<Payload> Apply(Args&&... args) {
        auto payload = std::make_shared<Payload>(std::forward<Args>(args)..., Core::Services::Duel::MessageSource::WebSocket);
        ApplyPayload(payload);
        return payload;
    }
    template <class Payload>
    void ApplyPayload(const std::shared_ptr<Payload>& payload) {
        RootService<Core::Scenes::Main::Play::Root::Gameplay::PlayActionsApplier>().OnAction(std::make_shared<DuelAction>(payload));
        Loop().StepFrames(1);
    }

    Platform::Transform* LogContainer() {
        auto* object = Hud("PlayUiCanvas/LogsMenu/Logs/Content/Viewport/Container");
        return object ? &object->GetTransform() : nullptr;
    }
    // The entries shown, first child first, the custom options left out.
    std::vector<Platform::GameObject*> Entries() {
        std::vector<Platform::GameObject*> entries;
        auto* container = LogContainer();
        if (!container) return entries;
        for (int i = 0; i < container->ChildCount(); ++i) {
            auto& child = container->GetChild(i).GetGameObject();
            if (child.Name() != "CustomOptions") entries.push_back(&child);
        }
        return entries;
    }
    static std::string TextAt(Platform::GameObject& root, const std::string& path) {
        auto* object = Platform::UiTreeQuery::FindByPath(root, path);
        auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
    static std::string SpriteAt(Platform::GameObject& root, const std::string& path) {
        auto* object = Platform::UiTreeQuery::FindByPath(root, path);
        auto* image = object ? object->GetComponent<Platform::Image>() : nullptr;
        return image ? image->SpriteName() : std::string("<none>");
    }
    // The "GameLog" lines written so far.
    std::vector<std::string> GameLog() const {
        std::vector<std::string> lines;
        for (const auto& line : _log.LinesAt(Platform::LogLevel::Info))
            if (line.rfind("GameLog | ", 0) == 0) lines.push_back(line.substr(10));
        return lines;
    }
};

}  // namespace VMR::Tests::DuelTesting
