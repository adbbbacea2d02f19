// The typed getters of setting texts (boolean, integer, float, enumeration, date): any text reads as a
// value or as nothing, and a value written as its setting text reads back as itself.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "systems/device/DeviceQuality.h"
#include "systems/persistance/DeviceSettings.h"
#include "systems/persistance/SettingText.h"
#include "utils/DateTime.h"

using namespace VMR::Core::Systems::Persistance;
using VMR::Core::Utils::DateTime;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    // Worked out once from the input; a blank text must not be accepted as an integer, a float, a
    // quality or a date.
    const bool blank = SettingText::IsBlank(text);

    // Starts as true because a refused text must leave false: a parser that did not touch its
    // output would be noticed. The integer and the float start at 1 for the same reason.
    bool flag = true;
    if (SettingText::TryParseBool(text, flag)) {
        // Starts as the opposite value, so a second parse that reports success without writing its
        // result fails the comparison.
        bool back = !flag;
        FUZZ_CHECK(SettingText::TryParseBool(SettingText::FromBool(flag), back) && back == flag);
    } else {
        FUZZ_CHECK(!flag);
    }

    int32_t integer = 1;
    if (SettingText::TryParseInt(text, integer)) {
        FUZZ_CHECK(!blank);
        int32_t back = 0;
        FUZZ_CHECK(SettingText::TryParseInt(SettingText::FromInt(integer), back) && back == integer);
    } else {
        FUZZ_CHECK(integer == 0);
    }

    float number = 1.0f;
    if (SettingText::TryParseFloat(text, number)) {
        // Infinity and NaN must be refused; NaN would also fail the round trip below, as it is not
        // equal to itself.
        FUZZ_CHECK(!blank && std::isfinite(number));
        float back = 0.0f;
        const auto written = SettingText::FromFloat(number);
        // The equality is exact, with no tolerance, so the written text needs enough digits to
        // identify the float, which can take up to nine.
        FUZZ_CHECK(SettingText::TryParseFloat(written, back) && back == number, written);
    } else {
        FUZZ_CHECK(number == 0.0f);
    }

    auto quality = VMR::Core::Systems::Device::DeviceQuality::High;
    // Nothing is asked of the value after a refusal, unlike the boolean and the numbers above.
    if (SettingText::TryParseEnum(text, quality)) {
        FUZZ_CHECK(!blank);
        auto back = VMR::Core::Systems::Device::DeviceQuality::Low;
        FUZZ_CHECK(SettingText::TryParseEnum(SettingText::FromEnum(quality), back) && back == quality);
    }
    // This enumeration is only run through the parser; neither the verdict nor the value is
    // checked.
    auto key = DeviceSettings::Music;
    (void)SettingText::TryParseEnum(text, key);

    DateTime date{};
    if (SettingText::TryParseDate(text, date)) {
        FUZZ_CHECK(!blank);
        // Starts from a default date, so the comparison shows that the second parse filled it from
        // the written text.
        DateTime back{};
        const auto written = SettingText::FromDate(date);
        FUZZ_CHECK(SettingText::TryParseDate(written, back) && back == date, written);
    }
    return 0;
}
