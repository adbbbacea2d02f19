/*
 * Builds the crystals of the links from one template and forwards state changes to the right one.
 * SetParts must come before Create, since Create does nothing without a template and a container.
 * Create stores each copy under its start and end cells, and SetState looks it up with the same
 * pair and turns the optional state into a show or hide call on the widget.
 */
#include "duel/board/world/affinities/view/PlayAffinityCrystalsController.h"

#include "duel/board/world/affinities/view/PlayAffinityCrystalWidget.h"
#include "duel/scene/parameters/PlayAffinityParameters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "utils/CompositeFormat.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View {

void PlayAffinityCrystalsController::SetParts(PlayAffinityCrystalWidget& crystalTemplate, Platform::Transform& container) {
    _template = crystalTemplate;
    _container = container;
}

void PlayAffinityCrystalsController::Start() {
    // The template stays in the scene as the source for copies, so it is switched off to keep it
    // from being drawn.
    if (_template) _template->GetGameObject().SetActive(false);
}

void PlayAffinityCrystalsController::Create(const Platform::Vector3& position, const Coordinates& start, const Coordinates& end) {
    // Returns silently, so a call made before SetParts leaves no entry behind.
    if (!_template || !_container) return;
    auto& copy = Platform::Instantiate(_template.Value(), &_container.Value());
    // The name carries both cells, which helps to find a crystal in the scene; plain "Crystal" is
    // used if formatting gives no value.
    copy.GetGameObject().SetName(
        Core::Utils::CompositeFormat::Format("Crystal : {0} / {1}", {start.ToString(), end.ToString()}).value_or("Crystal"));
    copy.GetTransform().SetLocalPosition(position);
    // A new crystal stays hidden until SetState shows it.
    copy.GetGameObject().SetActive(false);
    if (!_entries) _entries.emplace();
    // Pairs aren't checked for duplicates, and Get returns the first match, so call Create once
    // per pair.
    _entries->push_back(Entry{start, end, Platform::Handle<PlayAffinityCrystalWidget>(&copy)});
}

PlayAffinityCrystalWidget* PlayAffinityCrystalsController::Get(const Coordinates& start, const Coordinates& end) const {
    if (!_entries) return nullptr;
    // The order of the cells matters: a crystal stored as (A, B) isn't found by asking for (B, A).
    // The linear scan goes through one entry per link.
    for (const auto& entry : *_entries)
        if (entry.Start == start && entry.End == end) return entry.Widget.Get();
    return nullptr;
}

void PlayAffinityCrystalsController::SetState(const Coordinates& start, const Coordinates& end,
                                              std::optional<DTO::TcgCommon::AffinityState> state, bool isConcord) {
    if (!_entries || _entries->empty()) {
        Core::Utils::Logging::Log::Error("Cannot set state, entries list is null or empty!", LOG);
        return;
    }
    auto* crystal = Get(start, end);
    // Get gives null for an unknown pair. Parameters that were not injected end up here too, with
    // the same message.
    if (!crystal || !_parameters) {
        Core::Utils::Logging::Log::Error(
            Core::Utils::CompositeFormat::Format("Didn't find an entry for given position : {0} & {1}", {start.ToString(), end.ToString()})
                .value_or(""),
            LOG);
        return;
    }
    // An empty state means the link is inactive and hides the crystal. With a value, PLAYER gives
    // isPlayer true and any other value gives false.
    if (state)
        crystal->SetVisible(true, *_parameters, *state == DTO::TcgCommon::AffinityState::PLAYER, isConcord);
    else
        crystal->SetVisible(false, *_parameters, false, false);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Affinities::View
