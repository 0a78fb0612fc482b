/*
 * Runs a panel that lays its widgets out in a column and passes window events on to them. A left
 * press makes the widget under the pointer both held and focused, or neither if there is none
 * there. Drags and the release go to the held widget, keys to the focused one. Both are plain
 * pointers into widgets, which only ever grows, so they stay valid while the panel lives.
 */
#include "kit/ui/Canvas.h"

#include "kit/graphics/Drawing.h"
#include "kit/ui/Spacer.h"

#include <algorithm>
#include <utility>

ofxUICanvas::ofxUICanvas() {
    const auto listen = [this](auto& event, auto handler) {
        // The handlers are bound to this object, so the panel must stay where it is. As the last
        // member, subscriptions is destroyed before the widgets are.
        subscriptions.push_back(ofAddListener(event, this, handler, OF_EVENT_ORDER_AFTER_APP));
    };
    listen(ofEvents().draw, &ofxUICanvas::onDraw);
    listen(ofEvents().mouseMoved, &ofxUICanvas::onMouseMoved);
    listen(ofEvents().mouseDragged, &ofxUICanvas::onMouseDragged);
    listen(ofEvents().mousePressed, &ofxUICanvas::onMousePressed);
    listen(ofEvents().mouseReleased, &ofxUICanvas::onMouseReleased);
    listen(ofEvents().windowEntered, &ofxUICanvas::onWindowEntered);
    listen(ofEvents().keyPressed, &ofxUICanvas::onKeyPressed);
}

template <typename Widget, typename... Arguments>
Widget* ofxUICanvas::add(const Arguments&... arguments) {
    auto owner = std::make_unique<Widget>(arguments...);
    // Taken before the move, since owner is empty afterwards. The pointer stays good when the
    // vector grows, because the widget itself does not move.
    Widget* widget = owner.get();
    widget->attachTo(newGUIEvent);
    widgets.push_back(std::move(owner));
    // Gives the new widget its position at once. The panel's own height changes only in
    // autoSizeToFitWidgets.
    placeWidgets();
    return widget;
}

void ofxUICanvas::addSpacer() {
    add<ofxUISpacer>();
}

ofxUIButton* ofxUICanvas::addButton(const std::string& name, bool value) {
    return add<ofxUIButton>(name, value);
}

ofxUILabel* ofxUICanvas::addLabel(const std::string& text, ofxUIFontSize size) {
    return add<ofxUILabel>(text, size);
}

ofxUIRadio* ofxUICanvas::addRadio(const std::string& name, const std::vector<std::string>& options,
                                  ofxUIFontSize size) {
    return add<ofxUIRadio>(name, options, size);
}

ofxUISlider* ofxUICanvas::addSlider(const std::string& name, float minimum, float maximum,
                                    float* value) {
    return add<ofxUISlider>(name, minimum, maximum, value);
}

ofxUITextInput* ofxUICanvas::addTextInput(const std::string& name, const std::string& text) {
    return add<ofxUITextInput>(name, text);
}

void ofxUICanvas::autoSizeToFitWidgets() {
    // Starts again from the usual width, so a panel that was widened can become narrow once its
    // widgets need less.
    rect.width = ofxUITheme::panelSide;
    for (const auto& widget : widgets) {
        rect.width = std::max(rect.width, widget->neededWidth() + 2 * ofxUITheme::padding);
    }
    // The width must be final by now, because placeWidgets hands it on to the widgets.
    rect.height = placeWidgets() + ofxUITheme::padding;
}

bool ofxUICanvas::isHit(int x, int y) const {
    const ofPoint point{static_cast<float>(x), static_cast<float>(y)};
    // Until the panel has been sized to fit, widgets can reach below its rectangle, so they are
    // tested as well.
    return rect.inside(point) || widgetAt(point) != nullptr;
}

/// Returns the lower edge of the last one.
float ofxUICanvas::placeWidgets() {
    // Starts one gap short so that the gap added in the loop puts the first widget exactly at the
    // padding.
    float bottom = ofxUITheme::padding - ofxUITheme::gap;
    for (const auto& widget : widgets) {
        widget->place({ofxUITheme::padding, bottom + ofxUITheme::gap},
                      rect.width - 2 * ofxUITheme::padding);
        bottom = widget->getRect().bottom();
    }
    return bottom;
}

ofxUIWidget* ofxUICanvas::widgetAt(ofPoint point) const {
    const auto found = std::find_if(widgets.begin(), widgets.end(), [point](const auto& widget) {
        return widget->getRect().inside(point);
    });
    return found == widgets.end() ? nullptr : found->get();
}

void ofxUICanvas::hover(std::optional<ofPoint> pointer) {
    for (const auto& widget : widgets) {
        widget->hover(pointer);
    }
}

void ofxUICanvas::onDraw(ofEventArgs& /*args*/) {
    const ofScopedStyle ownStyle;
    ofSetColor(ofxUITheme::panel);
    ofRect(rect);
    for (const auto& widget : widgets) {
        widget->draw();
    }
}

void ofxUICanvas::onMouseMoved(ofMouseEventArgs& args) {
    hover(args.position);
}

void ofxUICanvas::onMouseDragged(ofMouseEventArgs& args) {
    // The held widget gets the drag even when the pointer has left it, so a slider keeps
    // following. Hovering is not updated until the release.
    if (held != nullptr) {
        held->drag(args.position);
    }
}

void ofxUICanvas::onMousePressed(ofMouseEventArgs& args) {
    if (args.button != OF_MOUSE_BUTTON_LEFT) {
        return;
    }
    held = widgetAt(args.position);
    // The old widget loses focus before the new one is pressed. Pressing the same widget again
    // keeps its focus, and pressing outside all widgets clears it.
    if (focused != nullptr && focused != held) {
        focused->loseFocus();
    }
    focused = held;
    if (held != nullptr) {
        held->press(args.position);
    }
}

void ofxUICanvas::onMouseReleased(ofMouseEventArgs& args) {
    if (args.button == OF_MOUSE_BUTTON_LEFT && held != nullptr) {
        // held is cleared before release runs, so it is already null while listeners react. A
        // release with nothing held is ignored.
        std::exchange(held, nullptr)->release();
    }
    hover(args.position);
}

void ofxUICanvas::onWindowEntered(ofEntryEventArgs& args) {
    // State 0 means the pointer has left the window. No further move would come to end the
    // hovering, so it is ended here.
    if (args.state == 0) {
        hover(std::nullopt);
    }
}

void ofxUICanvas::onKeyPressed(ofKeyEventArgs& args) {
    // A text input that gave up its focus on Return is still the focused widget here; it ignores
    // the keys itself.
    if (focused != nullptr) {
        focused->type(args.key);
    }
}
