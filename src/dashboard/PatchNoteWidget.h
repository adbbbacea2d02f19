/*
 * Declares the widget for one version of the patch notes and the small one for a category's line.
 * The version widget is given its parts and its instantiation service first, then its header texts
 * and its blocks, and last the line's length is computed. Beside what it displays, it stores plain
 * values such as the date, the child id and the dropdown option, which callers set and read back.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "dashboard/PatchNoteCustomDropDown.h"

namespace VMR::Platform {
class CanvasGroup;
class GameObject;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Instantiation {
class InstantiationService;
}

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// A category block's own part: the line beside it.
class PatchNoteCategoryWidget : public Platform::Behaviour {
public:
    Platform::Handle<Platform::RectTransform> LineRectTransform;

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;
};

// One version of the patch notes: its header (version, type, date, marks) over its categories,
// subtitles and contents, with a line drawn down to the version's bottom marker.
class PatchNoteWidget : public Platform::Behaviour {
public:
    static constexpr float CATEGORY_SPACING = 25;

    // Handles to the objects the widget works on. The methods check a handle before using it, so a
    // part that is not set leaves its piece of the display out instead of failing.
    struct Parts {
        Platform::Handle<Platform::Text> VersionText;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> DateText;
        std::vector<Platform::Handle<Platform::RectTransform>> PatchVisuals;
        std::vector<Platform::Handle<Platform::RectTransform>> HotfixVisuals;
        Platform::Handle<Platform::CanvasGroup> CanvasGroup;
        // Not copied, unlike the three below: it is shown in place and its height shortens the
        // line.
        Platform::Handle<Platform::GameObject> CategoryTitleTemplate;
        Platform::Handle<Platform::GameObject> CategoryCategoryTemplate;
        Platform::Handle<Platform::GameObject> CategorySubtitleTemplate;
        Platform::Handle<Platform::GameObject> CategoryContentTemplate;
        // Copied by AddSpace for each gap.
        Platform::Handle<Platform::LayoutElement> Spacement;
        // Kept as the last sibling; its position marks where the line ends.
        Platform::Handle<Platform::RectTransform> LimitePatchRect;
        Platform::Handle<Platform::RectTransform> LineRect;
    };
    // Replaces the whole set of handles. Blocks already made from the earlier templates stay.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    using InjectMethod = Platform::Deps<Services::Instantiation::InstantiationService>;
    // Must run before blocks are added: until then InstantiateBlock returns null and AddSpace does
    // nothing.
    void Construct(Services::Instantiation::InstantiationService& instantiation) { _instantiate = &instantiation; }

    void SetVersionText(const std::string& version);
    void SetTypeText(const std::string& type);
    void SetDateText(const std::string& date);
    void ShowType(bool isPatch, bool isHotfix);
    void AddCategoryBlock(const std::string& category, const std::string& subtitle, const std::string& content);
    // Returns the new block, or null when the text is empty, the template is gone or no service is
    // set.
    Platform::GameObject* InstantiateBlock(const Platform::Handle<Platform::GameObject>& blockTemplate, const std::string& content, bool addSpace);
    // Takes the height of the gap, or no value to keep the template's height.
    void AddSpace(std::optional<float> preferredHeight);
    void CalaculateLineLenght();
    int GetHeight() const;
    void SetAlpha(float alpha);

    const std::string& GetVersionFull() const { return _versionFull; }
    const std::string& GetVersionType() const { return _type; }
    bool GetIsPatch() const { return _isPatch; }
    bool GetIsHotfix() const { return _isHotfix; }
    // Stores the date only; SetDateText changes the label and leaves this value alone.
    void SetDate(std::string date) { _date = std::move(date); }
    const std::string& GetDate() const { return _date; }
    void SetChildID(int id) { _childIDGroup = id; }
    int GetChildID() const { return _childIDGroup; }
    PatchNoteCustomDropDown::Option OptionRef;
    // The length from the last CalaculateLineLenght call, 0 before the first one that finds both
    // line and marker.
    float LineLength() const { return _lineLenght; }
    // Every block and spacer made, in order.
    const std::vector<Platform::Handle<Platform::GameObject>>& Childs() const { return _childs; }

protected:
    void Start() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
    // Not owned; null until Construct.
    Services::Instantiation::InstantiationService* _instantiate = nullptr;
    // Holds the copies only, never the templates or the marker.
    std::vector<Platform::Handle<Platform::GameObject>> _childs;
    int _childIDGroup = 0;
    std::string _date;
    std::string _versionFull;
    std::string _type;
    // Stays 0 until a category block is made.
    float _patchTitleBlockLenght = 0;
    float _lineLenght = 0;
    bool _isPatch = false;
    bool _isHotfix = false;
    // True once AddCategoryBlock has run, whatever texts it was given.
    bool _isFirstCategory = false;
};

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
