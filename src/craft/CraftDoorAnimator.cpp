/*
 * Builds the doors' animator from a JSON record. The three record structs mirror the file's
 * layout, each with a table that ties JSON keys to its members, and the outer one nests lists of
 * the other two. Apply reads the file, adds the states with their clips, then the transitions, and
 * returns the open and close clip names to the caller. If reading fails, it stops before touching
 * the animator.
 */
#include "craft/CraftDoorAnimator.h"

#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorClips.h"
#include "utils/RecordFile.h"
#include "utils/json/Json.h"

namespace VMR::Core::Scenes::Main::Craft::Scene {

namespace {

namespace Json = Utils::Json;

struct DoorStateRecord {
    std::string Name;
    // The defaults stand for any member that reading does not write: length 1, no loop, and empty
    // names.
    float Length = 1.0f;
    bool Loop = false;
    std::string Next;
    std::string Clip;

    static const Json::RecordTable<DoorStateRecord>& JsonTable() {
        // A function-local static is built once, on the first call, and lives until the program
        // ends, so returning a reference is sound. The quoted keys must match the file; a renamed
        // key has to change in both places.
        static const Json::RecordTable<DoorStateRecord> table{
            Json::Rules::Media,
            {
                Json::Field<&DoorStateRecord::Name>("Name"),
                Json::Field<&DoorStateRecord::Length>("Length"),
                Json::Field<&DoorStateRecord::Loop>("Loop"),
                Json::Field<&DoorStateRecord::Next>("Next"),
                Json::Field<&DoorStateRecord::Clip>("Clip"),
            }};
        return table;
    }
};

struct DoorTransitionRecord {
    std::string Trigger;
    std::string To;
    std::string From;

    static const Json::RecordTable<DoorTransitionRecord>& JsonTable() {
        static const Json::RecordTable<DoorTransitionRecord> table{
            Json::Rules::Media,
            {
                Json::Field<&DoorTransitionRecord::Trigger>("Trigger"),
                Json::Field<&DoorTransitionRecord::To>("To"),
                Json::Field<&DoorTransitionRecord::From>("From"),
            }};
        return table;
    }
};

struct DoorAnimatorRecord {
    std::string OpenClip;
    std::string CloseClip;
    // The element types carry their own tables, which is why they are defined above this struct.
    std::vector<DoorStateRecord> States;
    std::vector<DoorTransitionRecord> Transitions;

    static const Json::RecordTable<DoorAnimatorRecord>& JsonTable() {
        static const Json::RecordTable<DoorAnimatorRecord> table{
            Json::Rules::Media,
            {
                Json::Field<&DoorAnimatorRecord::OpenClip>("OpenClip"),
                Json::Field<&DoorAnimatorRecord::CloseClip>("CloseClip"),
                Json::Field<&DoorAnimatorRecord::States>("States"),
                Json::Field<&DoorAnimatorRecord::Transitions>("Transitions"),
            }};
        return table;
    }
};

}  // namespace

CraftDoorAnimator::Clips CraftDoorAnimator::Apply(Platform::Animator& animator,
                                                  const std::string& readOnlyFolder) {
    // With the folder "data" the path becomes "data/CraftDoorAnimator.json". FILE is a string_view
    // and is turned into a string so that it can be joined with +.
    const std::optional<DoorAnimatorRecord> record =
        Utils::RecordFile::Read<DoorAnimatorRecord>(readOnlyFolder + "/" + std::string(FILE), LOG);
    // Both returned names are empty in this case, and no clips component has been added.
    if (!record)
        return {};
    // An existing component is reused and a new one is added only if there is none, so the pointer
    // is valid from here on.
    Platform::AnimatorClips* clips = animator.GetGameObject().GetComponent<Platform::AnimatorClips>();
    if (!clips)
        clips = &animator.GetGameObject().AddComponent<Platform::AnimatorClips>();
    for (const auto& state : record->States) {
        animator.AddState(state.Name, state.Length, state.Loop, state.Next);
        // A state without a clip still joins the animator; it just gets no entry in the clips
        // component.
        if (!state.Clip.empty())
            clips->SetStateClip(state.Name, state.Clip);
    }
    // Runs after all states are in, so a transition can name any state wherever it stands in the
    // file.
    for (const auto& transition : record->Transitions)
        animator.AddTransition(transition.Trigger, transition.To, transition.From);
    return {record->OpenClip, record->CloseClip};
}

}  // namespace VMR::Core::Scenes::Main::Craft::Scene
