#pragma once

#include <string>
#include <string_view>

namespace VMR::Core::Utils {

// The in-game token's fixed-point amounts (integer texts with 9, 10 or 18 implied decimals) as numbers.
class VmrTokenUtils {
public:
    static constexpr std::string_view LOG = "VMR Token Utils";

    static std::string ConvertDeci9ToDeci18(std::string_view deci9Count) { return std::string(deci9Count) + "000000000"; }
    static std::string ConvertDeci10ToDeci18(std::string_view deci10Count) { return std::string(deci10Count) + "00000000"; }
    // Rounded to 4 decimals (half to even); 0 with one error line when the text is not an amount
    // of at most 30 digits.
    static double ConvertTokenCountFromDeci18String(std::string_view deci18Count);
    static double ConvertTokenCountFromDeci10String(std::string_view deci10Count) {
        return ConvertTokenCountFromDeci18String(ConvertDeci10ToDeci18(deci10Count));
    }
    static double ConvertTokenCountFromDeci9String(std::string_view deci9Count) {
        return ConvertTokenCountFromDeci18String(ConvertDeci9ToDeci18(deci9Count));
    }
};

}  // namespace VMR::Core::Utils
