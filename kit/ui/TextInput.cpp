/*
 * Edits a single line of UTF-8 text. The caret is a byte position in that text; a press or an
 * arrow key moves it, and typing changes the text through replace, which sets the caret anew.
 * Scrolling is left to draw, which adjusts it before painting, so edits need not care about it.
 * Keys have an effect only while the field is focused.
 */
#include "kit/ui/TextInput.h"

#include "kit/graphics/Drawing.h"
#include "kit/window/Events.h"

#include <Poco/UTF8Encoding.h>

#include <algorithm>
#include <array>

namespace {

constexpr float caretMargin = 5;

std::string toUtf8(int codePoint) {
    // UTF-8 needs at most four bytes for a code point; é, for instance, takes two.
    std::array<unsigned char, 4> bytes{};
    const int length = Poco::UTF8Encoding().convert(codePoint, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + length};
}

} // namespace

ofxUITextInput::ofxUITextInput(const std::string& fieldName, const std::string& initialText)
    : ofxUIWidget(fieldName, ofxUITheme::controlHeight),
      text(ofxUITheme::font(OFX_UI_FONT_SMALL), initialText) {}

void ofxUITextInput::draw() {
    scrollToCaret();
    paintFill(colorBack);
    paintBorder(focused ? ofxUITheme::accent : hovered ? ofxUITheme::dimText : ofxUITheme::border);

    const float left = rect.x + ofxUITheme::textInset;
    ofSetColor(colorFill);
    text.drawPart(left, baseline(OFX_UI_FONT_SMALL), scroll, visibleWidth());
    if (focused) {
        // Caret offsets are measured from the start of the text, so scroll is subtracted to reach
        // the screen. press adds it back for the opposite direction.
        const float x = left + text.caretOffset(caret) - scroll;
        ofSetColor(ofxUITheme::accent);
        ofLine(x, rect.y + caretMargin, x, rect.bottom() - caretMargin);
    }
}

void ofxUITextInput::press(ofPoint pointer) {
    focused = true;
    caret = text.caretNearest(pointer.x - rect.x - ofxUITheme::textInset + scroll);
}

void ofxUITextInput::type(int key) {
    if (!focused) {
        return;
    }
    switch (key) {
    case OF_KEY_BACKSPACE:
        // Deletes back to the previous caret position, not by one byte, since a character may take
        // several.
        replace(text.caretBefore(caret), caret, "");
        break;
    case OF_KEY_DEL:
        replace(caret, text.caretAfter(caret), "");
        break;
    case OF_KEY_LEFT:
        caret = text.caretBefore(caret);
        break;
    case OF_KEY_RIGHT:
        caret = text.caretAfter(caret);
        break;
    case OF_KEY_HOME:
        caret = 0;
        break;
    case OF_KEY_END:
        caret = getTextString().size();
        break;
    case OF_KEY_RETURN:
    case OF_KEY_ESC:
        loseFocus();
        break;
    default:
        replace(caret, caret, toUtf8(key));
    }
}

void ofxUITextInput::replace(std::size_t from, std::size_t to, const std::string& insertion) {
    // The bytes after the replaced range stay as they are, so counting from the end finds the
    // caret. Replacing bytes 1 to 3 of abcd with x leaves a tail of 1 and gives axd, with the
    // caret at 2, just after the x.
    const std::size_t tail = getTextString().size() - to;
    text.setText(std::string(getTextString()).replace(from, to - from, insertion));
    caret = getTextString().size() - tail;
}

void ofxUITextInput::scrollToCaret() {
    const float offset = text.caretOffset(caret);
    // First takes back scrolling that a shortened text no longer needs, then brings the caret into
    // view, which must come last to prevail. With a text 300 wide, 100 visible and scroll 250,
    // this line gives 200; a caret at 150 then brings it to 150.
    scroll = std::min(scroll, std::max(text.getWidth() - visibleWidth(), 0.0F));
    scroll = std::clamp(scroll, offset - visibleWidth(), offset);
}

float ofxUITextInput::visibleWidth() const {
    return rect.width - 2 * ofxUITheme::textInset;
}
