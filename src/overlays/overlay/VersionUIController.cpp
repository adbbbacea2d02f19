/*
 * Writes the version text once, keeps the label at its place on the screen, and updates the frame
 * rate and request lines when refreshing is on. Start fills in the texts, plans the first refresh
 * and places the label; Update then runs two independent schedules, one for the placement and one
 * for the figures. The search for a spot is skipped while neither the loaded scenes nor the spots'
 * change counter have moved. Text handles are checked at each use, so a missing line is left out
 * and the others still work.
 */
#include "overlays/overlay/VersionUIController.h"

#include <algorithm>
#include <cmath>

#include "contracts/helpers/StringUtils.h"
#include "net/NetworkSystem.h"
#include "overlays/overlay/DeveloperLabelSpot.h"
#include "platform/app/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Context::Overlay {

using namespace Platform;

void VersionUIController::SetTexts(Text& version, Text& frameRate, Text& requests) {
    _versionText = version;
    _frameRateText = frameRate;
    _requestsTxt = requests;
}

std::string VersionUIController::VersionText(const std::string& version, std::string_view environment) {
    return version + "-" + Utils::StringUtils::ToFirstLetterUppercase(environment);
}

std::string VersionUIController::RequestsText(int api, int game, double seconds) {
    const int total = api + game;
    // Halves go to the even neighbour.
    const double rate = seconds > 0 ? std::nearbyint(static_cast<double>(total) / seconds) : 0.0;
    // 30 API and 15 game requests in 10 seconds give 45 / 10 = 4.5, which rounds to 4: "A:30 /
    // G:15 / T:45 (4)".
    return "A:" + std::to_string(api) + " / G:" + std::to_string(game) + " / T:" + std::to_string(total) + " (" +
           std::to_string(static_cast<long long>(rate)) + ")";
}

void VersionUIController::Start() {
    if (auto* text = _versionText.Get()) {
        text->SetText(VersionText(Application::Version(), Utils::Env::EnvUtils::GetEnvName()));
    }
    if (auto* text = _frameRateText.Get()) text->SetText("");
    if (auto* text = _requestsTxt.Get()) text->SetText("");
    _isRefreshing = IsRefreshing(Application::IsEditor(), Utils::Env::EnvUtils::IsLive());
    _nextRefresh = Time::TimeSinceStart() + FIRST_REFRESH;
    Place();
}

void VersionUIController::Update() {
    if (Time::TimeSinceStart() >= _nextPlacement) {
        _nextPlacement = Time::TimeSinceStart() + PLACEMENT_PERIOD;
        Place();
    }
    if (!_isRefreshing) return;
    // Moves a tenth of the way to the newest frame time. From 0, steady frames of 0.02 give 0.002,
    // then 0.0038, so the average starts low and closes in over some dozens of frames.
    _deltaTime += (static_cast<float>(Time::UnscaledDeltaTime()) - _deltaTime) * 0.1f;
    if (Time::TimeSinceStart() >= _nextRefresh) {
        // Steps from the planned time, not from now: with a refresh due at 5.0 and a frame at 6.0,
        // this frame and the following ones each refresh until the plan has caught up.
        _nextRefresh += REFRESH_PERIOD;
        Refresh();
    }
}

void VersionUIController::Place() {
    auto* rect = RectTransform::Of(&GetTransform());
    Engine* engine = Engine::TryCurrent();
    if (!rect || !engine) return;
    const std::vector<Scene*> loaded = engine->Scenes().LoadedScenes();
    const std::uint64_t changes = DeveloperLabelSpot::Changes();
    // The remembered scenes are compared by address only and never dereferenced, since they may
    // have been unloaded in the meantime.
    if (_placed && changes == _placedAtChanges &&
        std::equal(loaded.begin(), loaded.end(), _placedInScenes.begin(), _placedInScenes.end()))
        return;
    _placed = true;
    _placedAtChanges = changes;
    _placedInScenes.assign(loaded.begin(), loaded.end());
    Vector2 anchor{0.0f, 0.0f};
    for (const Scene* scene : loaded) {
        for (const GameObject* root : scene->GetRootGameObjects()) {
            // Every root of every loaded scene, five times a second: a failed dynamic_cast walks the
            // class tree by name, the cached cast does not.
            const auto* spot = FindComponent<const DeveloperLabelSpot>(*root);
            // No break here: with several active spots, the last one in scene and root order wins.
            if (spot && spot->IsActiveAndEnabled()) anchor = spot->Anchor();
        }
    }
    if (rect->AnchorMin() == anchor && rect->Pivot() == anchor) return;
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void VersionUIController::Refresh() {
    UpdateFPS();
    UpdateRequestCounter();
}

void VersionUIController::UpdateFPS() {
    if (_deltaTime <= 0.0f) return;
    if (auto* text = _frameRateText.Get()) {
        text->SetText(std::to_string(static_cast<long long>(std::lround(1.0f / _deltaTime))) + " fps");
    }
}

void VersionUIController::UpdateRequestCounter() {
    auto* text = _requestsTxt.Get();
    if (!text || !_net) return;
    text->SetText(RequestsText(_net->ApiRequestCount(), _net->GameRequestCount(), Time::TimeSinceStart()));
}

}  // namespace VMR::Core::Scenes::Context::Overlay
