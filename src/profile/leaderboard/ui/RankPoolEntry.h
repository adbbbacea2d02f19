/*
 * Declares a pooled player row that keeps its widgets' handles, the colour for even places and the
 * model it shows. SetParts and SetEvenBgColor prepare the row, and SetModel then fills it, so a
 * colour set afterwards appears only with the next even-placed model.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/leaderboard/LeaderboardModels.h"
#include "ui/pooling/PoolEntry.h"

namespace VMR::Core::Scenes::Main::Leaderboard::UI {

// One player row: a podium place (place -1, the level shown) or a list row (its place number shown
// where the level would be, even places on the even colour).
class RankPoolEntry : public Core::UI::PoolEntry<Model::RankModelPtr> {
public:
    // Must stay outside the real places, since SetModel compares with it to choose between place
    // and level.
    static constexpr int NO_PLACE = -1;

    struct Parts {
        Platform::Handle<Platform::Text> UsernameText;
        Platform::Handle<Platform::Text> AccountLevelText;
        Platform::Handle<Platform::Text> PointsText;
        Platform::Handle<Platform::Image> Background;
        Platform::Handle<Platform::Image> Frame;
        Platform::Handle<Platform::Image> Avatar;
        Platform::Handle<Platform::GameObject> Highlight;
    };

    RankPoolEntry() = default;
    // Copies each field by name, so a new field must be added here or copies start with its
    // default. The copied handles equal the source's until RemapReferences changes them.
    RankPoolEntry(const RankPoolEntry& other)
        : Core::UI::PoolEntry<Model::RankModelPtr>(other), _parts(other._parts), _evenBgColor(other._evenBgColor), _model(other._model) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetEvenBgColor(Platform::Color color) { _evenBgColor = color; }

    const Model::RankModelPtr& Model() const override { return _model; }
    void SetModel(const Model::RankModelPtr& model, int placeInList) override;
    void SetTexts(const std::string& username, const std::string& level, const std::string& points);
    void SetFrame(std::shared_ptr<Platform::Sprite> sprite);
    void SetAvatar(std::shared_ptr<Platform::Sprite> sprite);
    void EnableHightlight(bool state);

protected:
    // Must name every handle in Parts; one left out keeps its old target after a remap.
    void RemapReferences(const Platform::ReferenceMap& map) override {
        map.RemapAll(_parts.UsernameText, _parts.AccountLevelText, _parts.PointsText, _parts.Background, _parts.Frame, _parts.Avatar,
                     _parts.Highlight);
    }

private:
    Parts _parts;
    // White until SetEvenBgColor is called.
    Platform::Color _evenBgColor = Platform::Color::White();
    Model::RankModelPtr _model;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard::UI
