/*
 * Computes slot positions, slot names and test IANs from indices and the slot size alone. The one
 * thing kept is the IAN table, built on first use and then shared by reference.
 */
#include "tools/videotests/VideoTestsLayout.h"

#include <cstdio>

#include "utils/CompositeFormat.h"

namespace VMR::Core::Tools::VideoTests {

const std::array<std::string, VideoTestsLayout::TEST_IAN_COUNT>& VideoTestsLayout::TestIans() {
    static const auto ians = [] {
        std::array<std::string, TEST_IAN_COUNT> list;
        for (size_t i = 0; i < TEST_IAN_COUNT; ++i) {
            // Room for three digits and the terminator: i = 0 gives "001" and i = 18 gives "019".
            char number[4];
            std::snprintf(number, sizeof(number), "%03zu", i + 1);
            list[i] = std::string("1020110") + number + "001";
        }
        return list;
    }();
    return ians;
}

// The remainder wraps long lists: index 18 is the last IAN, index 19 the first again.
const std::string& VideoTestsLayout::IanForSlot(size_t index) { return TestIans()[index % TEST_IAN_COUNT]; }

Platform::Vector3 VideoTestsLayout::BoardPosition(int x, int y, Platform::Vector2 slotSize) {
    // For a slot width of 1, column 3 lies at 3 * 0.5 + 3 * 1 = 4.5.
    return {x * SPACING + slotSize.x * x, y * SPACING + slotSize.y * y, 0.0f};
}

std::string VideoTestsLayout::BoardName(std::string_view templateName, int x, int y) {
    // Template "Card" at x = 2, y = 0 gives "Card-2-0"; a failed format gives an empty name.
    return Utils::CompositeFormat::Format("{0}-{1}-{2}", {std::string(templateName), std::to_string(x), std::to_string(y)})
        .value_or("");
}

Platform::Vector3 VideoTestsLayout::BoardContainerShift(Platform::Vector2 slotSize) {
    return {-(SPACING + 1.5f * slotSize.x), -(SPACING + 1.5f * slotSize.y), 0.0f};
}

Platform::Vector3 VideoTestsLayout::HandPosition(int index, Platform::Vector2 slotSize) {
    return {index * SPACING + slotSize.x * index, 0.0f, 0.0f};
}

std::string VideoTestsLayout::HandName(std::string_view templateName, int index) {
    return Utils::CompositeFormat::Format("{0}-{1}", {std::string(templateName), std::to_string(index)}).value_or("");
}

Platform::Vector3 VideoTestsLayout::HandContainerShift(Platform::Vector2 slotSize) {
    return {-3.0f * slotSize.x, -3.0f * slotSize.y, 0.0f};
}

}  // namespace VMR::Core::Tools::VideoTests
