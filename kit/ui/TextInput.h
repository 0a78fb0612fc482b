// A one-line text field. It takes the keys from a click on it until Return or a click elsewhere.
#pragma once

#include "kit/graphics/Text.h"
#include "kit/ui/Widget.h"

#include <cstddef>
#include <string>

class ofxUITextInput final : public ofxUIWidget {
public:
    ofxUITextInput(const std::string& fieldName, const std::string& initialText);

    /// In UTF-8.
    const std::string& getTextString() const { return text.getText(); }

    void draw() override;
    void press(ofPoint pointer) override;
    void type(int key) override;
    void loseFocus() override { focused = false; }

private:
    void replace(std::size_t from, std::size_t to, const std::string& insertion);
    void scrollToCaret();
    float visibleWidth() const;

    ofText text;
    std::size_t caret = 0;
    /// How much of the text has moved out on the left, in pixels.
    float scroll = 0;
    bool focused = false;
};
