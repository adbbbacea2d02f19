#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/InputField.h"

namespace VMR::Core::Scenes::Common::UI {

// A field that shows its text in groups of `Size` characters between separators (codes typed or pasted by
// the player) and hands the text out without them. Typing regroups the whole text one frame later.
// Characters are UTF-8 sequences: a separator never goes inside one, and lengths count them, not bytes.
class SplittedInputField : public Platform::Behaviour {
public:
    SplittedInputField() = default;
    SplittedInputField(const SplittedInputField& other)
        : Platform::Behaviour(other), InputField(other.InputField), Size(other.Size), Separator(other.Separator) {}
    ~SplittedInputField() override;

    Platform::Handle<Platform::InputField> InputField;
    int Size = 4;
    std::string Separator = "-";

    std::string Text() const;
    // Shows the text grouped, without the field's change notice.
    void Set(std::string_view text);
    std::string AddSeparators(std::string_view text) const;
    std::string RemoveSeparators(std::string_view text) const;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(InputField); }

private:
    static size_t CharacterCount(std::string_view text);
    Platform::Task<> UpdateNextFrameAsync(Platform::CancellationToken token);
    void Release();

    uint64_t _listener = 0;
    bool _pending = false;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
};

}  // namespace VMR::Core::Scenes::Common::UI
