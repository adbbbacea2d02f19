#pragma once

namespace VMR::Platform {

// The way the value of a slider or a scrollbar grows along its track.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The track's axis: 0 horizontal, 1 vertical.
inline int TrackAxis(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}
// The value grows against the axis: leftwards or downwards.
inline bool IsReversed(TrackDirection direction) {
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

}  // namespace VMR::Platform
