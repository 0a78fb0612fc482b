/*
 * Keeps a column of toggles and makes the choice among them exclusive. Placing, drawing and
 * hovering are passed on to the toggles, while a press looks for the one under the pointer. Both a
 * press and activateToggle end in activate, which sets the value of every toggle.
 */
#include "kit/ui/Radio.h"

#include <algorithm>

ofxUIRadio::ofxUIRadio(const std::string& radioName, const std::vector<std::string>& options,
                       ofxUIFontSize size)
    : ofxUIWidget(radioName, 0) {
    for (const std::string& option : options) {
        toggles.push_back(std::make_unique<ofxUIToggle>(option, size));
        // The height is summed once, since options are added only here.
        rect.height += toggles.back()->getRect().height;
    }
}

void ofxUIRadio::activateToggle(const std::string& option) {
    for (const auto& toggle : toggles) {
        if (toggle->getName() == option) {
            activate(*toggle);
            return;
        }
    }
}

std::string ofxUIRadio::getActiveName() const {
    const auto active = std::find_if(toggles.begin(), toggles.end(),
                                     [](const auto& toggle) { return toggle->getValue(); });
    return active == toggles.end() ? "" : (*active)->getName();
}

void ofxUIRadio::place(ofPoint corner, float width) {
    ofxUIWidget::place(corner, width);
    for (const auto& toggle : toggles) {
        toggle->place(corner, width);
        // Each toggle starts where the one above ends, without a gap, in keeping with the height
        // summed in the constructor.
        corner.y = toggle->getRect().bottom();
    }
}

float ofxUIRadio::neededWidth() const {
    float width = 0;
    for (const auto& toggle : toggles) {
        width = std::max(width, toggle->neededWidth());
    }
    return width;
}

void ofxUIRadio::draw() {
    for (const auto& toggle : toggles) {
        toggle->draw();
    }
}

void ofxUIRadio::hover(std::optional<ofPoint> pointer) {
    for (const auto& toggle : toggles) {
        toggle->hover(pointer);
    }
}

void ofxUIRadio::press(ofPoint pointer) {
    for (const auto& toggle : toggles) {
        if (toggle->getRect().inside(pointer)) {
            toggle->press(pointer);
            // Runs after the toggle's own press and has the last word on its value, so pressing
            // the active option leaves it on. Both events follow once the values are settled, and
            // getActiveName then gives the new choice.
            activate(*toggle);
            fire(*this);
            fire(*toggle);
            return;
        }
    }
}

void ofxUIRadio::release() {
    // The pressed toggle is not remembered, so all of them are released.
    for (const auto& toggle : toggles) {
        toggle->release();
    }
}

void ofxUIRadio::activate(const ofxUIToggle& chosen) {
    for (const auto& toggle : toggles) {
        // Compares addresses, not names, so of two options with the same name only one is turned
        // on.
        toggle->setValue(toggle.get() == &chosen);
    }
}
