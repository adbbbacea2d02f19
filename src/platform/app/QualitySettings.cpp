/*
 * Holds two texture-streaming settings in one static record; nothing in this code acts on them.
 */
#include "platform/app/QualitySettings.h"

namespace VMR::Platform {

namespace {
struct QualityState {
    bool StreamingMipmapsActive = false;
    float StreamingMipmapsMemoryBudget = 512.0f;
};

QualityState& State() {
    static QualityState state;
    return state;
}
}  // namespace

bool QualitySettings::StreamingMipmapsActive() { return State().StreamingMipmapsActive; }
void QualitySettings::SetStreamingMipmapsActive(bool active) { State().StreamingMipmapsActive = active; }
float QualitySettings::StreamingMipmapsMemoryBudget() { return State().StreamingMipmapsMemoryBudget; }
// Stored as given, with no range check, so zero or a negative number reads back unchanged.
void QualitySettings::SetStreamingMipmapsMemoryBudget(float megabytes) {
    State().StreamingMipmapsMemoryBudget = megabytes;
}
// Back to streaming off and a budget of 512.
void QualitySettings::Reset() { State() = QualityState{}; }

}  // namespace VMR::Platform
