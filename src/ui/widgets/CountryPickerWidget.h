#pragma once

#include <optional>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Dropdown.h"

namespace VMR::Core::Scenes::Common::UI {

// A dropdown of country names that reads and writes a country code; it starts on the device's region.
class CountryPickerWidget : public Platform::Behaviour {
public:
    CountryPickerWidget() = default;
    CountryPickerWidget(const CountryPickerWidget& other) : Platform::Behaviour(other), _dropDown(other._dropDown) {}
    ~CountryPickerWidget() override;

    void SetDropdown(Platform::Dropdown* dropdown) { _dropDown = dropdown; }

    Platform::Observable<DTO::TcgCommon::CountryCode> CountryCodeChangedEvent() const { return _changed.AsObservable(); }

    // Absent while no option is selected.
    std::optional<DTO::TcgCommon::CountryCode> CountryCode() const;
    // A code without an option selects the first one.
    void SetCountryCode(DTO::TcgCommon::CountryCode code);
    void Clear();

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_dropDown); }

private:
    void SelectText(const std::string& text);

    Platform::Handle<Platform::Dropdown> _dropDown;
    Platform::Subject<DTO::TcgCommon::CountryCode> _changed;
};

}  // namespace VMR::Core::Scenes::Common::UI
