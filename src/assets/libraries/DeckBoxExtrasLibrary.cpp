#include "assets/libraries/DeckBoxExtrasLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;
using DTO::TcgCommon::CardElement;

struct BoxRecord {
    CardElement Element = CardElement::AIR;
    std::string BoxSprite;
    std::string BoxInfoSprite;

    static const Json::RecordTable<BoxRecord>& JsonTable() {
        static const Json::RecordTable<BoxRecord> table{Json::Rules::Media, {
            Json::Field<&BoxRecord::Element>("Element"),
            Json::Field<&BoxRecord::BoxSprite>("BoxSprite"),
            Json::Field<&BoxRecord::BoxInfoSprite>("BoxInfoSprite"),
        }};
        return table;
    }
};

struct DeckBoxRecord {
    std::vector<BoxRecord> BoxesBindings;
    std::string DefaultBox;
    std::string DefaultBoxInfo;

    static const Json::RecordTable<DeckBoxRecord>& JsonTable() {
        static const Json::RecordTable<DeckBoxRecord> table{Json::Rules::Media, {
            Json::Field<&DeckBoxRecord::BoxesBindings>("BoxesBindings"),
            Json::Field<&DeckBoxRecord::DefaultBox>("DefaultBox"),
            Json::Field<&DeckBoxRecord::DefaultBoxInfo>("DefaultBoxInfo"),
        }};
        return table;
    }
};

}  // namespace

std::optional<DeckBoxExtrasLibrary> DeckBoxExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<DeckBoxRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<BoxBinding> bindings;
    for (const BoxRecord& entry : record->BoxesBindings) {
        BoxBinding binding{entry.Element, nullptr, nullptr};
        if (!assets.Resolve(path, entry.BoxSprite, binding.BoxSprite) ||
            !assets.Resolve(path, entry.BoxInfoSprite, binding.BoxInfoSprite))
            return std::nullopt;
        bindings.push_back(std::move(binding));
    }
    std::shared_ptr<Platform::Sprite> box, info;
    if (!assets.Resolve(path, record->DefaultBox, box) || !assets.Resolve(path, record->DefaultBoxInfo, info)) return std::nullopt;
    return DeckBoxExtrasLibrary(std::move(bindings), std::move(box), std::move(info));
}

const DeckBoxExtrasLibrary::Pair* DeckBoxExtrasLibrary::Find(std::optional<CardElement> element) {
    if (!_dictionnary) {
        _dictionnary.emplace();
        for (const BoxBinding& binding : _boxesBindings) (*_dictionnary)[binding.Element] = {binding.BoxSprite, binding.BoxInfoSprite};
    }
    if (!element) return nullptr;
    auto found = _dictionnary->find(*element);
    return found == _dictionnary->end() ? nullptr : &found->second;
}

std::shared_ptr<Platform::Sprite> DeckBoxExtrasLibrary::GetBoxSprite(std::optional<CardElement> element) {
    const Pair* pair = Find(element);
    return pair ? pair->first : _defaultBox;
}

std::shared_ptr<Platform::Sprite> DeckBoxExtrasLibrary::GetBoxInfoSprite(std::optional<CardElement> element) {
    const Pair* pair = Find(element);
    return pair ? pair->second : _defaultBoxInfo;
}

}  // namespace VMR::Core::Services::Addressables
