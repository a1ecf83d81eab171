#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Layer.h"

namespace engine {

class EditBox;
class TrueTypeLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void onEditingBegan(EditBox* /*box*/) {}
    virtual void onEditingEnded(EditBox* /*box*/) {}
    /// By typing, not by `setText`.
    virtual void onTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// Follows `onEditingEnded` when the return key ended the editing.
    virtual void onReturn(EditBox* /*box*/) {}
};

/// One line of text to type in, anchored at its centre. A tap on it starts the editing; a touch elsewhere, return or
/// escape ends it. Text that does not fit scrolls with the caret.
class EditBox final : public Layer, public KeyboardDelegate {
public:
    /// The background, if named, is stretched to the size. Null, logged, when there is no font.
    [[nodiscard]] static EditBox* create(Size size, const std::string& backgroundImage = {});
    using Layer::init;
    bool init(Size size, const std::string& backgroundImage);

    void setText(const std::string& text);
    [[nodiscard]] std::string getText() const;
    /// Shown faintly while there is no text.
    void setPlaceholder(const std::string& text);
    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(Color color);
    /// In characters.
    void setMaxLength(std::size_t length);
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    void beginEditing();
    void endEditing();
    [[nodiscard]] bool isEditing() const { return _editing; }

    void onText(const std::string& utf8) override;
    void onKey(Key key) override;
    void onFocusLost() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    [[nodiscard]] std::optional<Rect> getClipRect() const override { return getWorldBoundingBox(); }

private:
    [[nodiscard]] bool isTouchableAt(Vec2 worldPoint) const;
    [[nodiscard]] float widthOfFirst(std::size_t characters) const;
    [[nodiscard]] std::size_t indexAt(float x) const;
    void insert(const std::string& text);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    void reportChange();
    void layOut();

    std::u32string _characters;
    std::size_t _caretIndex = 0;
    std::size_t _maxLength = std::u32string::npos;
    float _scroll = 0;
    bool _editing = false;
    EditBoxDelegate* _delegate = nullptr;
    RefPtr<TrueTypeLabel> _label;
    RefPtr<TrueTypeLabel> _placeholder;
    RefPtr<TrueTypeLabel> _ruler;
    RefPtr<Node> _caret;
};

} // namespace engine
