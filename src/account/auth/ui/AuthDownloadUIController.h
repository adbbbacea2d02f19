#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/auth/ui/AuthStepView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/PanelContent.h"

namespace VMR::Platform {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Main::Auth::UI {

// The download screen: the progress bar with its whole percentage, the running phase's name, and a
// slideshow of card pictures whose texts cross-fade from the shown set to the incoming one.
class AuthDownloadUIController : public AuthStepView {
public:
    static constexpr float TEXT_FADE_SECONDS = 1.0f;
    static constexpr float TEXT_FADE_GAP_SECONDS = 0.5f;

    // Name, title and description.
    using TextSet = std::array<Platform::Handle<Platform::Text>, 3>;
    struct Parts {
        Platform::Handle<Platform::Text> DownloadDescription;
        Platform::Handle<Platform::Text> DownloadPercentage;
        Platform::Handle<Platform::RectTransform> DownloadBar;
        // The incoming set, transparent until a transition fades it in, and the shown set.
        TextSet Incoming;
        TextSet Shown;
        Platform::Handle<Platform::ScrollRect> ScrollDescription;
        Platform::Handle<Platform::Image> ArtDisplayer;
        Platform::Handle<Platform::Image> ArtDisplayer2;
    };
    void SetParts(Parts parts) { _content.Set(std::move(parts)); }
    // The builder makes the bar, the texts and the pictures under the screen when it is first shown or
    // fed; a start with its content in place never downloads.
    void DeferParts(Core::UI::PanelContent<Parts>::Builder builder) { _content.Defer({}, builder); }
    bool IsMade() const { return _content.IsMade(); }
    // The slideshow's cards (catalogue ids) in showing order; picture i belongs to card i.
    std::vector<std::string> Ians;
    std::vector<std::shared_ptr<Platform::Sprite>> Sprites;

    // Kept until the screen is made when it is not yet: a start with its content in place feeds it and
    // never shows it.
    void SetDownloadDescription(const std::string& description);
    // Clamped to 0-1; the text is the value times 100 cut to a whole number. Kept as the description is.
    void SetDownloadPercentage(float percentage);
    // The current card goes to the shown set at full opacity, the next one to the incoming set at zero.
    void SetCardText(const std::string& name, const std::string& title, const std::string& description,
                     const std::string& name2, const std::string& title2, const std::string& description2);
    Platform::Task<> TransiTextAsync(Platform::CancellationToken token);

    // Makes the parts when they are still to be made.
    const Parts& GetParts() const;

protected:
    void MakeParts() override { GetParts(); }

private:
    static void SetAlpha(const TextSet& set, float alpha);
    void ShowDescription(const std::string& description) const;
    void ShowPercentage(float percentage) const;

    mutable std::optional<std::string> _description;
    mutable std::optional<float> _percentage;
    mutable Core::UI::PanelContent<Parts> _content;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
