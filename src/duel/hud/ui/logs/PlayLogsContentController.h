/*
 * Declares the view half of the duel log, which turns a protocol action and finished texts into
 * one visible entry. The owner supplies the scene parts through SetParts, then calls the operation
 * that matches the action; the private Add makes the clone, while Side and ValuesSide pick its
 * sprites. Localization, lookups and painting are left to the caller, who gets back displayer
 * pointers that may be null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "duel/hud/ui/logs/PlayLogsWidgets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
// Forward declarations are enough in this header, as these types appear only behind handles and
// shared pointers.
class RectTransform;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
// The actions are taken by const reference only, so their full definitions are needed just in the
// source file that reads their members.
class AffinityAddAction;
class AffinityRemoveAction;
class BoardCardInsertAction;
class BoardCardMoveAction;
class BoardCardRemoveAction;
class BoardCardUpdateAction;
class CardAttackAction;
class FieldUpdateAction;
class HandCardInsertAction;
class HandCardUpdateAction;
class HealthUpdateAction;
class PlayablePowerUpdateAction;
class SpecialAttackAction;
class SwapTurnAction;
}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View {

// The duel history's entries, newest first: each operation clones its kind's template at the top of the
// container and hands back the card views it shows, for the caller to paint.
class PlayLogsContentController : public Platform::Behaviour {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    using CardView = Widgets::CardView;
    using CardViews = std::pair<CardView*, CardView*>;

    // The scene objects and sprites that the operations draw on. Sprites are shared, while widgets
    // and the container are reached through handles that may resolve to nothing.
    struct Parts {
        SpritePtr PlayerBackground;
        SpritePtr OpponentBackground;
        SpritePtr SwapTurnPlayerBackground;
        SpritePtr SwapTurnOpponentBackground;
        // This pair goes behind the compared values of an entry, such as old and new power, while
        // the first pair colours the entry itself.
        SpritePtr InegalityPlayerBackground;
        SpritePtr InegalityOpponentBackground;
        // The one widget here that is used directly instead of serving as a source for clones.
        Platform::Handle<Widgets::PlayLogsCustomOptionsWidget> CustomOptions;
        Platform::Handle<Widgets::PlayLogsAffinityWidget> AffinityTemplate;
        Platform::Handle<Widgets::PlayLogsAttackWidget> AttackTemplate;
        Platform::Handle<Widgets::PlayLogsBlastWidget> BlastTemplate;
        // Shared by board and hand power changes, so an edit to this template shows in both kinds
        // of entry.
        Platform::Handle<Widgets::PlayLogsCardPowerUpdateWidget> CardPowerUpdateTemplate;
        // Serves four operations: cards played, moved, removed and drawn.
        Platform::Handle<Widgets::PlayLogsCardWidget> CardTemplate;
        Platform::Handle<Widgets::PlayLogsDamageWidget> DamageTemplate;
        Platform::Handle<Widgets::PlayLogsPlayablePowerWidget> PlayablePowerTemplate;
        Platform::Handle<Widgets::PlayLogsSwapTurnWidget> SwapTurnTemplate;
        Platform::Handle<Widgets::PlayLogsFieldWidget> FieldTemplate;
        // Parent of the clones; while it does not resolve, no entry can be added.
        Platform::Handle<Platform::RectTransform> Container;
    };

    // Replaces the whole set at once. Entries already cloned are not touched; only later
    // operations see the new parts.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Null when no entry could be made, as for the other operations returning a CardView; test the
    // result before painting.
    CardView* BoardCardPlayed(const Core::Services::Duel::Models::Protocol::Actions::BoardCardInsertAction& action, const std::string& title);
    CardView* BoardCardMoved(const Core::Services::Duel::Models::Protocol::Actions::BoardCardMoveAction& action, const std::string& title,
                             bool isPlayer);
    CardView* BoardCardRemoved(const Core::Services::Duel::Models::Protocol::Actions::BoardCardRemoveAction& action,
                               const std::string& title, bool isPlayer);
    CardView* BoardCardUpdated(const Core::Services::Duel::Models::Protocol::Actions::BoardCardUpdateAction& action,
                               const std::string& title, bool isPlayer);
    CardView* HandCardDrawn(const Core::Services::Duel::Models::Protocol::Actions::HandCardInsertAction& action, const std::string& title);
    CardView* HandCardUpdated(const Core::Services::Duel::Models::Protocol::Actions::HandCardUpdateAction& action, const std::string& title);
    void SwapTurn(const Core::Services::Duel::Models::Protocol::Actions::SwapTurnAction& action, const std::string& title);
    void HealthUpdated(const Core::Services::Duel::Models::Protocol::Actions::HealthUpdateAction& action, const std::string& title);
    void PlayablePowerUpdated(const Core::Services::Duel::Models::Protocol::Actions::PlayablePowerUpdateAction& action,
                              const std::string& title);
    void FieldPlayed(const Core::Services::Duel::Models::Protocol::Actions::FieldUpdateAction& action, const std::string& title,
                     const SpritePtr& element);
    // The first view is the left card and the second the right one, which the caller fills with
    // the start and end of the affinity. Both are null when no entry was made.
    CardViews AffinityAdded(const Core::Services::Duel::Models::Protocol::Actions::AffinityAddAction& action, const std::string& title);
    CardViews AffinityRemoved(const Core::Services::Duel::Models::Protocol::Actions::AffinityRemoveAction& action,
                              const std::string& title);
    void BlastPlayed(const Core::Services::Duel::Models::Protocol::Actions::SpecialAttackAction& action, const std::string& title,
                     const SpritePtr& blastIcon);
    CardView* Attack(const Core::Services::Duel::Models::Protocol::Actions::CardAttackAction& action, const std::string& title,
                     const std::string& result, const std::string& powerDiff);
    void SetCustomOptions(const std::vector<Widgets::PlayLogsCustomOptionsWidget::Entry>& entries);

protected:
    // Has to cover the handles of Parts, which are the references this component holds to other
    // scene objects.
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    // The template's clone, first child of the container; none without a template or a container.
    template <class W>
    W* Add(const Platform::Handle<W>& source);
    // Returns a reference into _parts, so the result is good only until SetParts replaces the
    // sprites; the operations use it at once.
    const SpritePtr& Side(bool isPlayer) const { return isPlayer ? _parts.PlayerBackground : _parts.OpponentBackground; }
    const SpritePtr& ValuesSide(bool isPlayer) const {
        return isPlayer ? _parts.InegalityPlayerBackground : _parts.InegalityOpponentBackground;
    }

    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View
