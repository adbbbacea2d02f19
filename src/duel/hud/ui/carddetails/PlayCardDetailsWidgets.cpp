/*
 * Fills the two kinds of entry in the card details: an alteration line and a rune. Both write
 * through handles and skip a part that is gone. Their RemapReferences lets a cloned entry swap the
 * handles it copied for those of its own children.
 */
#include "duel/hud/ui/carddetails/PlayCardDetailsWidgets.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View {

void PlayCardDetailsWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.Label, _parts.Value, _parts.Icon); }

// A change of 3 reads "+3" in green and -3 reads "-3" in red, its sign coming from to_string; 0
// leaves the value blank.
void PlayCardDetailsWidget::Show(const std::string& label, int value, const std::vector<std::shared_ptr<Platform::Sprite>>* icons) {
    if (auto* text = _parts.Label.Get()) text->SetText(Core::Utils::StringUtils::ToUpper(label));
    if (auto* text = _parts.Value.Get()) {
        if (value != 0) {
            text->SetText((value > 0 ? "+" : "") + std::to_string(value));
            text->SetColor(value > 0 ? Platform::Color{0.0f, 1.0f, 0.0f, 1.0f} : Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
        } else {
            text->SetText("");
            text->SetColor(Platform::Color::White());
        }
    }
    auto* icon = _parts.Icon.Get();
    if (!icon) return;
    // The template is hidden before the null check, so a line without icons doesn't show an empty
    // picture.
    icon->GetGameObject().SetActive(false);
    if (!icons) return;
    auto* parent = icon->GetTransform().Parent();
    for (const auto& sprite : *icons) {
        // The copy is taken from the hidden template, so it has to be activated itself. Copies are
        // added to those already in the row, which makes Show a call for a freshly cloned line.
        auto& copy = Platform::Instantiate(*icon, parent);
        copy.SetSprite(sprite);
        copy.GetGameObject().SetActive(true);
    }
}

void PlayCardDetailsRuneWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Icon, _parts.Title, _parts.Description);
}

void PlayCardDetailsRuneWidget::Set(std::shared_ptr<Platform::Sprite> icon, const std::string& title, const std::string& description) {
    if (auto* image = _parts.Icon.Get()) image->SetSprite(std::move(icon));
    if (auto* text = _parts.Title.Get()) text->SetText(title);
    if (auto* text = _parts.Description.Get()) text->SetText(description);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::CardDetails::View
