#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

// A list of options with one chosen. A click opens the list: a copy of the template (an inactive
// object holding one item toggle with a text) with one item per option, drawn above everything,
// and a full-screen blocker under it that closes the list when something else is clicked.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string Text;
        std::shared_ptr<Sprite> Image;
        bool operator==(const OptionData&) const = default;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    RectTransform* Template() const { return _template.Get(); }
    void SetTemplate(RectTransform* templateRect) { _template = Handle<RectTransform>(templateRect); }
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image) { _captionImage = Handle<Image>(image); }

    UiEvent<int>& OnValueChanged() { return _onValueChanged; }
    Observable<int> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.IsAlive(); }
    // The opened list, or null.
    GameObject* List() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> _options;
    int _value = 0;
    Handle<RectTransform> _template;
    Handle<Text> _captionText;
    Handle<Image> _captionImage;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
    UiEvent<int> _onValueChanged;
};

}  // namespace VMR::Platform
