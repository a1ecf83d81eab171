#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class Font;
struct TextLayout;

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// UTF-8 text on the screen. Anchored at its centre, and as large as its box or, without one, its text.
class Label : public Node {
public:
    ~Label() override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return _text; }
    /// Lines wrap at the box's width. A width or a height of 0 follows the text. Text too tall for it is not cut off.
    void setDimensions(Size box);
    [[nodiscard]] Size getDimensions() const { return _box; }
    void setAlignment(TextAlignment alignment);
    [[nodiscard]] TextAlignment getAlignment() const { return _alignment; }
    void setVerticalAlignment(VerticalAlignment alignment);
    [[nodiscard]] VerticalAlignment getVerticalAlignment() const { return _verticalAlignment; }
    /// Text that is wider than this is drawn smaller, instead of being wrapped; 0 for no limit.
    void setShrinkWidth(float width);
    /// What the text itself takes up, whatever the box.
    [[nodiscard]] Size getTextSize() const;
    [[nodiscard]] int getLineCount() const;

    void draw(Renderer& renderer) override;

protected:
    Label();

    void setFont(const std::shared_ptr<Font>& font);
    /// The colour is for the glyphs that have a separate outline.
    void drawText(Renderer& renderer, Color outlineColor) const;

private:
    template <class T>
    void change(T& setting, const T& value);
    void layOut();
    [[nodiscard]] float shrinkFactor() const;

    std::string _text;
    Size _box;
    TextAlignment _alignment = TextAlignment::Left;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Top;
    float _shrinkWidth = 0;
    std::shared_ptr<Font> _font;
    std::unique_ptr<TextLayout> _layout;
};

} // namespace engine
