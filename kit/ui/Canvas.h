// A panel: a column of widgets at the window's top left corner, drawn over the application.
#pragma once

#include "kit/core/Event.h"
#include "kit/core/Geometry.h"
#include "kit/ui/Button.h"
#include "kit/ui/Label.h"
#include "kit/ui/Radio.h"
#include "kit/ui/Slider.h"
#include "kit/ui/TextInput.h"
#include "kit/ui/Widget.h"
#include "kit/window/Events.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// It listens to the window's events after the application, and swallows none of them.
class ofxUICanvas {
public:
    ofxUICanvas();
    ofxUICanvas(const ofxUICanvas&) = delete;
    ofxUICanvas& operator=(const ofxUICanvas&) = delete;

    /// Each new widget goes below the last one. The panel owns it.
    void addSpacer();
    ofxUIButton* addButton(const std::string& name, bool value);
    ofxUILabel* addLabel(const std::string& text, ofxUIFontSize size);
    ofxUIRadio* addRadio(const std::string& name, const std::vector<std::string>& options,
                         ofxUIFontSize size);
    ofxUISlider* addSlider(const std::string& name, float minimum, float maximum, float* value);
    ofxUITextInput* addTextInput(const std::string& name, const std::string& text);

    /// Makes the panel as high as its widgets, and wider than usual if one of them needs it.
    void autoSizeToFitWidgets();

    bool isHit(int x, int y) const;

    /// Sent whenever a widget fires.
    ofEvent<ofxUIEventArgs> newGUIEvent;

private:
    template <typename Widget, typename... Arguments>
    Widget* add(const Arguments&... arguments);

    float placeWidgets();
    ofxUIWidget* widgetAt(ofPoint point) const;
    void hover(std::optional<ofPoint> pointer);

    void onDraw(ofEventArgs& args);
    void onMouseMoved(ofMouseEventArgs& args);
    void onMouseDragged(ofMouseEventArgs& args);
    void onMousePressed(ofMouseEventArgs& args);
    void onMouseReleased(ofMouseEventArgs& args);
    void onWindowEntered(ofEntryEventArgs& args);
    void onKeyPressed(ofKeyEventArgs& args);

    ofRectangle rect{0, 0, ofxUITheme::panelSide, ofxUITheme::panelSide};
    std::vector<std::unique_ptr<ofxUIWidget>> widgets;
    ofxUIWidget* held = nullptr;
    ofxUIWidget* focused = nullptr;
    std::vector<ofSubscription> subscriptions;
};
