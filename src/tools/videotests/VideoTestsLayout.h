#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Tools::VideoTests {

// Where the video test board and hand put their slots, what they are named, and which card each plays.
class VideoTestsLayout {
public:
    // World units between two slots.
    static constexpr float SPACING = 0.5f;
    static constexpr int BOARD_SIZE = 4;
    static constexpr int HAND_SIZE = 6;
    static constexpr int ANIMATION_LEVEL = 2;
    static constexpr size_t TEST_IAN_COUNT = 19;

    // "1020110001001" to "1020110019001", ascending.
    static const std::array<std::string, TEST_IAN_COUNT>& TestIans();
    // The IAN of the slot at that place of a list; each list starts again at the first.
    static const std::string& IanForSlot(size_t index);

    // Column x, row y; the container is then shifted so the board is centred.
    static Platform::Vector3 BoardPosition(int x, int y, Platform::Vector2 slotSize);
    static std::string BoardName(std::string_view templateName, int x, int y);
    static Platform::Vector3 BoardContainerShift(Platform::Vector2 slotSize);

    static Platform::Vector3 HandPosition(int index, Platform::Vector2 slotSize);
    static std::string HandName(std::string_view templateName, int index);
    static Platform::Vector3 HandContainerShift(Platform::Vector2 slotSize);
};

}  // namespace VMR::Core::Tools::VideoTests
