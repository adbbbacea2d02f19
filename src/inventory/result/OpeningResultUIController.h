#pragma once

#include <array>
#include <string>

#include "platform/engine/Engine.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::OpeningResult {

class OpeningPoolContainer;

// The opening result's view: the cards panel, and the summary panel with its rarity, foil and field rows,
// the total, the grid and its button.
class OpeningResultUIController : public Platform::Behaviour {
public:
    // The summary rows in the order of their counts.
    enum Row { Common, Uncommon, Rare, UltraRare, Mythic, SpecialRare, Exclusive, Foil, Field, RowCount };
    struct SummaryRow {
        Platform::Handle<Platform::GameObject> Object;
        Platform::Handle<Platform::Text> Count;
    };
    struct Parts {
        Platform::Handle<Platform::GameObject> CardsContainer;
        Platform::Handle<Platform::GameObject> SummaryContainer;
        Platform::Handle<Platform::Button> OpenBtn;
        Platform::Handle<Platform::Text> OpenBtnText;
        Platform::Handle<Platform::Button> PreviousBtn;
        Platform::Handle<Platform::Button> NextBtn;
        std::array<SummaryRow, RowCount> Rows;
        Platform::Handle<Platform::GameObject> Separator;
        Platform::Handle<Platform::Text> TotalCountText;
        Platform::Handle<OpeningPoolContainer> Pooler;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    OpeningPoolContainer* Pooler() const { return _parts.Pooler.Get(); }
    Platform::Button* OpenBtn() const { return _parts.OpenBtn.Get(); }

    void SetOpenButtonText(const std::string& text);
    // A row shows only with a count above 0.
    void SetRow(Row row, int count);
    void ShowSeparator(bool visible);
    void SetTotal(const std::string& text);
    // The summary panel alone, its button live and the page buttons hidden.
    void ShowSummaryPanel();

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::OpeningResult
