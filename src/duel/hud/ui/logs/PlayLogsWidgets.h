/*
 * Declares the views that show one entry of the duel log each, together with the miniature board
 * two of them use. The handles and sprites are public so that whoever builds a template can wire
 * them; after that an entry is filled with a single Set call, and its cards through the accessors
 * that return the card view. An accessor returns what the handle resolves to, so callers must be
 * ready for null. RemapReferences is overridden wherever a class adds handles of its own, and a
 * derived widget has to run its base's version too.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "duel/scene/grid/Coordinates.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"

namespace VMR::Platform {
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Common::UI::Gameplay {
class BlastWidget;
}

// The duel log's entry widgets: one small view per kind of entry, each cloned from its template.
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View::Widgets {

using SpritePtr = std::shared_ptr<Platform::Sprite>;
using CardView = Core::Services::Cards::NewCardUIDisplayer;
using Coordinates = Play::Utils::Grid::Coordinates;

// A 4 x 4 board in miniature; its children list the top row first, so board row 0 is the last row.
class PlayLogsGridWidget : public Platform::Behaviour {
public:
    // Sprite for an unmarked cell. Set(false, ...) puts it back; marking other cells does not.
    SpritePtr Empty;
    SpritePtr Filled;
    // Order matters: IndexOf assumes left to right, top row first, 16 cells in all.
    std::vector<Platform::Handle<Platform::Image>> Children;

    // Expects X and Y from 0 to 3. X 0, Y 0 gives 12, the bottom left cell; X 3, Y 3 gives 3, the
    // top right one. Each step up the board moves four children back.
    static int IndexOf(const Coordinates& coordinates) { return coordinates.X + 12 - 4 * coordinates.Y; }
    // An index outside the board is ignored.
    void Set(bool isFilled, const Coordinates& coordinates);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// An entry about one card, with the board shown when the event has a position.
class PlayLogsCardWidget : public Platform::Behaviour {
public:
    Platform::Handle<CardView> Card;
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<Platform::Image> Background;
    // Set activates this grid's object when it gets a position and deactivates it otherwise.
    Platform::Handle<PlayLogsGridWidget> Grid;

    void Set(const std::string& title, const SpritePtr& background, std::optional<Coordinates> gridPosition);
    // The card view is filled by the caller, separately from Set.
    CardView* Displayer() const { return Card.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// Shared by the power update, damage and playable power entries: a title and two values in a box.
class PlayLogsValuesWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Text> Title;
    // Left and Right are written as bare integers; what they mean is up to the entry that uses the
    // box.
    Platform::Handle<Platform::Text> Left;
    Platform::Handle<Platform::Text> Right;
    Platform::Handle<Platform::Image> Background;
    // The box behind the two values, with a sprite separate from the entry's own background.
    Platform::Handle<Platform::Image> ValuesBackground;

    // Not virtual: the derived entries share this very method and add no text of their own.
    void Set(const std::string& title, const SpritePtr& background, const SpritePtr& valuesBackground, int32_t left, int32_t right);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// A values entry that also shows a card. Set is inherited, so the card has to be filled through
// Displayer().
class PlayLogsCardPowerUpdateWidget : public PlayLogsValuesWidget {
public:
    Platform::Handle<CardView> Card;
    CardView* Displayer() const { return Card.Get(); }

protected:
    // Must call the base version, which remaps the five inherited handles.
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// Adds nothing to the base; being a type of its own lets code tell this entry's widget from the
// other values widgets.
class PlayLogsDamageWidget : public PlayLogsValuesWidget {};
class PlayLogsPlayablePowerWidget : public PlayLogsValuesWidget {};

// A line of text on a background, with no card, icon or grid.
class PlayLogsSwapTurnWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<Platform::Image> Background;

    void Set(const std::string& text, const SpritePtr& background);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

class PlayLogsFieldWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<Platform::Image> Icon;
    Platform::Handle<Platform::Image> Background;

    // The element sprite goes into Icon as given; a null one is not hidden here.
    void Set(const std::string& title, const SpritePtr& background, const SpritePtr& element);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// An entry about two cards with an icon between creation and deletion. Both card views are filled
// by the caller.
class PlayLogsAffinityWidget : public Platform::Behaviour {
public:
    // Set picks this sprite when isCreation is true and AffinityDelete when it is false, so both
    // have to be assigned on the template.
    SpritePtr AffinityCreate;
    SpritePtr AffinityDelete;
    Platform::Handle<CardView> LeftCardView;
    Platform::Handle<CardView> RightCardView;
    Platform::Handle<Platform::Image> Icon;
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<Platform::Image> Background;

    void Set(const std::string& title, const SpritePtr& background, bool isCreation);
    CardView* LeftCard() const { return LeftCardView.Get(); }
    CardView* RightCard() const { return RightCardView.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// An attack entry: one card, the power difference and the result, the last two in boxes of their
// own.
class PlayLogsAttackWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<Platform::Image> Background;
    Platform::Handle<CardView> Card;
    // Holds the powerDiff text, already formatted by the caller.
    Platform::Handle<Platform::Text> Inegality;
    Platform::Handle<Platform::Image> InegalityBackground;
    Platform::Handle<Platform::Text> Result;
    Platform::Handle<Platform::Image> ResultBackground;

    // The inegalityBackground sprite is used for the result's box as well as for the power
    // difference's.
    void Set(const std::string& title, const std::string& result, const std::string& powerDiff, const SpritePtr& background,
             const SpritePtr& inegalityBackground);
    CardView* Displayer() const { return Card.Get(); }

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// A blast entry, whose icon and board can each be missing without affecting the other.
class PlayLogsBlastWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::Image> Background;
    Platform::Handle<Platform::Text> Title;
    Platform::Handle<PlayLogsGridWidget> Grid;
    Platform::Handle<Core::Scenes::Common::UI::Gameplay::BlastWidget> Blast;

    // A null icon hides the blast, level included; absent or empty positions hide the grid.
    void Set(const std::string& title, const SpritePtr& background, const SpritePtr& icon, int32_t level,
             const std::optional<std::vector<Coordinates>>& positions);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// Lists title and value pairs in a single label, one pair per line.
class PlayLogsCustomOptionsWidget : public Platform::Behaviour {
public:
    using Entry = std::pair<std::string, std::string>;

    // Applied to titles through a rich text tag, so the label has to interpret such tags.
    Platform::Color TitleColor{0.62f, 0.6f, 0.75f, 1.0f};
    Platform::Handle<Platform::Text> Text;

    // No entry deactivates the widget.
    void Set(const std::vector<Entry>& entries);
    // Text is inserted unescaped, so a tag inside the title or value becomes part of the markup.
    std::string Format(const std::string& title, const std::string& value) const;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Logs::View::Widgets
