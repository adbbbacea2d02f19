#include "assets/libraries/DeckExtrasLibrary.h"

#include "assets/libraries/EditorAssets.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Services::Addressables {

namespace {

namespace Json = Utils::Json;
using DTO::TcgCommon::CardElement;

struct DeckBindRecord {
    CardElement Element = CardElement::AIR;
    std::string Reference;

    static const Json::RecordTable<DeckBindRecord>& JsonTable() {
        static const Json::RecordTable<DeckBindRecord> table{Json::Rules::Media, {
            Json::Field<&DeckBindRecord::Element>("Element"),
            Json::Field<&DeckBindRecord::Reference>("Reference"),
        }};
        return table;
    }
};

struct DeckRecord {
    std::vector<DeckBindRecord> BoxBindings;
    std::vector<DeckBindRecord> BackgroundBindings;
    std::string BoxDefault;
    std::string BackgroundDefault;

    static const Json::RecordTable<DeckRecord>& JsonTable() {
        static const Json::RecordTable<DeckRecord> table{Json::Rules::Media, {
            Json::Field<&DeckRecord::BoxBindings>("BoxBindings"),
            Json::Field<&DeckRecord::BackgroundBindings>("BackgroundBindings"),
            Json::Field<&DeckRecord::BoxDefault>("BoxDefault"),
            Json::Field<&DeckRecord::BackgroundDefault>("BackgroundDefault"),
        }};
        return table;
    }
};

bool ResolveAll(const std::string& path, const EditorAssets& assets, const std::vector<DeckBindRecord>& records, std::vector<DeckBind>& out) {
    for (const DeckBindRecord& entry : records) {
        DeckBind bind{entry.Element, nullptr};
        if (!assets.Resolve(path, entry.Reference, bind.reference)) return false;
        out.push_back(std::move(bind));
    }
    return true;
}

}  // namespace

std::optional<DeckExtrasLibrary> DeckExtrasLibrary::Load(const std::string& path, const EditorAssets& assets) {
    auto record = Utils::RecordFile::Read<DeckRecord>(path, LOG);
    if (!record) return std::nullopt;
    std::vector<DeckBind> boxes, backgrounds;
    std::shared_ptr<Platform::Sprite> boxDefault, backgroundDefault;
    if (!ResolveAll(path, assets, record->BoxBindings, boxes) || !ResolveAll(path, assets, record->BackgroundBindings, backgrounds) ||
        !assets.Resolve(path, record->BoxDefault, boxDefault) || !assets.Resolve(path, record->BackgroundDefault, backgroundDefault))
        return std::nullopt;
    return DeckExtrasLibrary(std::move(boxes), std::move(backgrounds), std::move(boxDefault), std::move(backgroundDefault));
}

std::shared_ptr<Platform::Sprite> DeckExtrasLibrary::First(const std::vector<DeckBind>& binds, std::optional<CardElement> element,
                                                           const std::shared_ptr<Platform::Sprite>& fallback) {
    if (!element) return fallback;
    for (const DeckBind& bind : binds)
        if (bind.element == *element) return bind.reference;
    return fallback;
}

std::shared_ptr<Platform::Sprite> DeckExtrasLibrary::GetDeckBox(std::optional<CardElement> element) const {
    return First(_boxBindings, element, _boxDefault);
}

std::shared_ptr<Platform::Sprite> DeckExtrasLibrary::GetDeckBackground(std::optional<CardElement> element) const {
    return First(_backgroundBindings, element, _backgroundDefault);
}

}  // namespace VMR::Core::Services::Addressables
