#include "engine/widgets/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/ControlButton.h"

#include <ranges>

namespace engine {
namespace {

constexpr const char* defaultFont = "default";
constexpr float defaultFontSize = 15;
constexpr float padding = 6;
constexpr float caretWidth = 1;
constexpr float blinkSeconds = 0.5F;
constexpr std::uint8_t placeholderOpacity = 140;

TrueTypeLabel* createLine() {
    auto* label = TrueTypeLabel::create("", defaultFont, defaultFontSize, {}, TextAlignment::Left);
    if (label)
        label->setAnchorPoint({0, 0.5F});
    return label;
}

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

} // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundImage) {
    return make<EditBox>(size, backgroundImage);
}

bool EditBox::init(Size size, const std::string& backgroundImage) {
    _label = createLine();
    if (!_label)
        return false;
    _placeholder = createLine();
    _ruler = createLine();
    _caret = ColorLayer::create(colors::white);
    _placeholder->setOpacity(placeholderOpacity);

    setContentSize(size);
    setIgnoreAnchorForPosition(false);
    if (auto* background = backgroundImage.empty() ? nullptr : NineSliceSprite::create(backgroundImage)) {
        background->setContentSize(size);
        background->setPosition(size.center());
        addChild(background);
    }
    addChild(_placeholder);
    addChild(_label);
    addChild(_caret);
    setTouchPriority(ControlButton::defaultTouchPriority);
    setTouchEnabled(true);
    layOut();
    return true;
}

void EditBox::setText(const std::string& text) {
    _characters.clear();
    _caretIndex = 0;
    insert(text);
}

std::string EditBox::getText() const {
    return utf8::encode(_characters);
}

void EditBox::setPlaceholder(const std::string& text) {
    _placeholder->setString(text);
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    for (TrueTypeLabel* label : {_label, _placeholder, _ruler}) {
        label->setFontName(fontName);
        label->setFontSize(fontSize);
    }
    layOut();
}

void EditBox::setFontColor(Color color) {
    _label->setColor(color);
    _placeholder->setColor(color);
    _caret->setColor(color);
}

void EditBox::setMaxLength(std::size_t length) {
    _maxLength = length;
    setText(getText());
}

void EditBox::beginEditing() {
    if (_editing)
        return;
    Keyboard::shared().setFocus(this);
    _editing = true;
    layOut();
    if (_delegate)
        _delegate->onEditingBegan(this);
}

void EditBox::endEditing() {
    if (_editing)
        Keyboard::shared().setFocus(nullptr);
}

void EditBox::onText(const std::string& utf8) {
    const std::size_t before = _characters.size();
    insert(utf8);
    if (_characters.size() != before)
        reportChange();
}

void EditBox::onKey(Key key) {
    const RefPtr<EditBox> alive(this);
    switch (key) {
    case Key::Backspace:
        return erase(_caretIndex > 0 ? _caretIndex - 1 : _characters.size());
    case Key::Delete:
        return erase(_caretIndex);
    case Key::Left:
        return moveCaret(_caretIndex > 0 ? _caretIndex - 1 : 0);
    case Key::Right:
        return moveCaret(_caretIndex + 1);
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(_characters.size());
    case Key::Escape:
        return endEditing();
    case Key::Return:
        endEditing();
        if (_delegate)
            _delegate->onReturn(this);
    }
}

void EditBox::onFocusLost() {
    _editing = false;
    layOut();
    if (_delegate)
        _delegate->onEditingEnded(this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isTouchableAt(touch.location))
        return true;
    endEditing();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!isTouchableAt(touch.location))
        return;
    moveCaret(indexAt(convertToNodeSpace(touch.location).x - padding + _scroll));
    beginEditing();
}

void EditBox::onExit() {
    endEditing();
    Layer::onExit();
}

bool EditBox::isTouchableAt(Vec2 worldPoint) const {
    return isVisibleInTree() && !isClippedAt(worldPoint);
}

float EditBox::widthOfFirst(std::size_t characters) const {
    // Measured up to a closing mark, because spaces at the end of a line take no room.
    _ruler->setString("|");
    const float mark = _ruler->getTextSize().width;
    _ruler->setString(utf8::encode(_characters.substr(0, characters)) + "|");
    return _ruler->getTextSize().width - mark;
}

std::size_t EditBox::indexAt(float x) const {
    const auto indices = std::views::iota(std::size_t{0}, _characters.size());
    const auto after = std::ranges::partition_point(
        indices, [&](std::size_t index) { return (widthOfFirst(index) + widthOfFirst(index + 1)) / 2 < x; });
    return static_cast<std::size_t>(after - indices.begin());
}

void EditBox::insert(const std::string& text) {
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, isControl);
    typed.resize(std::min(typed.size(), _maxLength - _characters.size()));
    _characters.insert(_caretIndex, typed);
    moveCaret(_caretIndex + typed.size());
}

void EditBox::erase(std::size_t index) {
    if (index >= _characters.size())
        return;
    _characters.erase(index, 1);
    moveCaret(index);
    reportChange();
}

void EditBox::moveCaret(std::size_t index) {
    _caretIndex = std::min(index, _characters.size());
    layOut();
}

void EditBox::reportChange() {
    if (_delegate)
        _delegate->onTextChanged(this, getText());
}

void EditBox::layOut() {
    const float room = std::max(getContentSize().width - 2 * padding, 0.F);
    const float middle = getContentSize().height / 2;
    const float caretX = widthOfFirst(_caretIndex);
    const float overflow = std::max(widthOfFirst(_characters.size()) - room, 0.F);
    _scroll = std::clamp(std::clamp(_scroll, caretX - room, caretX), 0.F, overflow);

    _label->setString(getText());
    _label->setPosition(padding - _scroll, middle);
    _placeholder->setPosition(padding, middle);
    _placeholder->setVisible(_characters.empty());

    const float caretHeight = _label->getFontSize();
    _caret->setContentSize({caretWidth, caretHeight});
    _caret->setPosition(padding + caretX - _scroll, middle - caretHeight / 2);
    _caret->setVisible(_editing);
    _caret->stopAllActions();
    if (_editing) {
        using namespace actions;
        _caret->runAction(repeatForever(sequence(delay(blinkSeconds), hide(), delay(blinkSeconds), show())));
    }
}

} // namespace engine
