// One line of text in any script, measured and drawn in the current colour.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct ofFont {
    /// Family names in order of preference, separated by commas.
    const char* families;
    int pixelSize;
    bool bold = false;
};

/// Only drawing needs a GL context. Positions in the text are byte offsets into getText().
class ofText {
public:
    explicit ofText(const ofFont& font, const std::string& text = {});
    ofText(ofText&& other) noexcept;
    ofText& operator=(ofText&& other) noexcept;
    ~ofText();

    /// Bytes that are not valid UTF-8 become the replacement character.
    void setText(const std::string& text);
    const std::string& getText() const;

    float getWidth() const;

    /// The distance of a caret at `position` from the text's left end.
    float caretOffset(std::size_t position) const;
    std::size_t caretNearest(float offset) const;

    /// The neighbouring caret positions, a whole character with its marks away.
    std::size_t caretBefore(std::size_t position) const;
    std::size_t caretAfter(std::size_t position) const;

    /// (x, baseline) is rounded to whole pixels, which keeps the glyphs sharp.
    void draw(float x, float baseline);

    /// Draws at x only what lies between `offset` and `offset + width` from the text's left end.
    void drawPart(float x, float baseline, float offset, float width);

private:
    struct State;
    std::unique_ptr<State> state;
};
