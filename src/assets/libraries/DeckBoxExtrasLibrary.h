#pragma once

#include <map>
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

struct BoxBinding {
    DTO::TcgCommon::CardElement Element = DTO::TcgCommon::CardElement::AIR;
    std::shared_ptr<Platform::Sprite> BoxSprite;
    std::shared_ptr<Platform::Sprite> BoxInfoSprite;
};

// Deck box sprites by element ("data/DeckBoxExtrasLibrary.json"); the last binding of an element wins.
class DeckBoxExtrasLibrary {
public:
    static constexpr std::string_view LOG = "DeckBoxExtrasLibrary";

    DeckBoxExtrasLibrary() = default;
    DeckBoxExtrasLibrary(std::vector<BoxBinding> bindings, std::shared_ptr<Platform::Sprite> defaultBox,
                         std::shared_ptr<Platform::Sprite> defaultBoxInfo)
        : _boxesBindings(std::move(bindings)), _defaultBox(std::move(defaultBox)), _defaultBoxInfo(std::move(defaultBoxInfo)) {}

    static std::optional<DeckBoxExtrasLibrary> Load(const std::string& path, const EditorAssets& assets);

    std::shared_ptr<Platform::Sprite> GetBoxSprite(std::optional<DTO::TcgCommon::CardElement> element);
    std::shared_ptr<Platform::Sprite> GetBoxInfoSprite(std::optional<DTO::TcgCommon::CardElement> element);

private:
    using Pair = std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>>;
    const Pair* Find(std::optional<DTO::TcgCommon::CardElement> element);

    std::vector<BoxBinding> _boxesBindings;
    std::shared_ptr<Platform::Sprite> _defaultBox;
    std::shared_ptr<Platform::Sprite> _defaultBoxInfo;
    std::optional<std::map<DTO::TcgCommon::CardElement, Pair>> _dictionnary;
};

}  // namespace VMR::Core::Services::Addressables
