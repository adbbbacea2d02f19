#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Services::Addressables {

class EditorAssets;

struct DeckBind {
    DTO::TcgCommon::CardElement element = DTO::TcgCommon::CardElement::AIR;
    std::shared_ptr<Platform::Sprite> reference;
};

// Deck box and background sprites by element ("data/DeckExtrasLibrary.json"); the first entry of an
// element serves. An element without an entry gets the default sprite.
class DeckExtrasLibrary {
public:
    static constexpr std::string_view LOG = "DeckExtrasLibrary";

    DeckExtrasLibrary() = default;
    DeckExtrasLibrary(std::vector<DeckBind> boxes, std::vector<DeckBind> backgrounds, std::shared_ptr<Platform::Sprite> boxDefault,
                      std::shared_ptr<Platform::Sprite> backgroundDefault)
        : _boxBindings(std::move(boxes)), _backgroundBindings(std::move(backgrounds)), _boxDefault(std::move(boxDefault)),
          _backgroundDefault(std::move(backgroundDefault)) {}

    static std::optional<DeckExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);

    std::shared_ptr<Platform::Sprite> GetDeckBox(std::optional<DTO::TcgCommon::CardElement> element) const;
    std::shared_ptr<Platform::Sprite> GetDeckBackground(std::optional<DTO::TcgCommon::CardElement> element) const;

private:
    static std::shared_ptr<Platform::Sprite> First(const std::vector<DeckBind>& binds, std::optional<DTO::TcgCommon::CardElement> element,
                                                   const std::shared_ptr<Platform::Sprite>& fallback);

    std::vector<DeckBind> _boxBindings;
    std::vector<DeckBind> _backgroundBindings;
    std::shared_ptr<Platform::Sprite> _boxDefault;
    std::shared_ptr<Platform::Sprite> _backgroundDefault;
};

}  // namespace VMR::Core::Services::Addressables
