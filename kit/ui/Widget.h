// What all the widgets of a panel share.
#pragma once

#include "kit/core/Color.h"
#include "kit/core/Event.h"
#include "kit/core/Geometry.h"
#include "kit/graphics/Text.h"
#include "kit/ui/Theme.h"

#include <optional>
#include <string>

class ofxUIWidget;

struct ofxUIEventArgs {
    /// The widget that fired.
    ofxUIWidget* widget = nullptr;
};

class ofxUIWidget {
public:
    ofxUIWidget(std::string widgetName, float height);
    ofxUIWidget(const ofxUIWidget&) = delete;
    ofxUIWidget& operator=(const ofxUIWidget&) = delete;
    virtual ~ofxUIWidget() = default;

    const std::string& getName() const { return name; }

    /// In window pixels. The whole of it takes the pointer.
    const ofRectangle& getRect() const { return rect; }

    void setColorBack(ofColor color) { colorBack = color; }

    /// The colour of the widget's text.
    void setColorFill(ofColor color) { colorFill = color; }

    // The rest is for the panel.

    void attachTo(ofEvent<ofxUIEventArgs>& panelEvent) { event = &panelEvent; }
    virtual void place(ofPoint corner, float width);

    /// The least width that shows all of it.
    virtual float neededWidth() const { return 0; }

    virtual void draw() = 0;

    /// None when the pointer has left the window.
    virtual void hover(std::optional<ofPoint> pointer) {
        hovered = pointer && rect.inside(*pointer);
    }

    /// A press of the left button on the widget, which then also gets the drags and the release.
    virtual void press(ofPoint /*pointer*/) {}
    virtual void drag(ofPoint /*pointer*/) {}
    virtual void release() {}

    /// The widget that was pressed last gets the keys, until a press elsewhere.
    virtual void type(int /*key*/) {}
    virtual void loseFocus() {}

protected:
    void fire(ofxUIWidget& source);

    /// The baseline that centres a line of the given font in the widget.
    float baseline(ofxUIFontSize size) const;

    void paintFill(ofColor color) const;
    void paintBorder(ofColor color) const;

    ofRectangle rect;
    ofColor colorBack = ofxUITheme::well;
    ofColor colorFill = ofxUITheme::text;
    bool hovered = false;

private:
    std::string name;
    ofEvent<ofxUIEventArgs>* event = nullptr;
};

/// A widget that shows its name.
class ofxUIWidgetWithLabel : public ofxUIWidget {
public:
    ofxUIWidgetWithLabel(const std::string& widgetName, float height, ofxUIFontSize size);

    void setLabelVisible(bool visible) { labelVisible = visible; }

protected:
    void drawLabel(float x);

    ofText label;

private:
    ofxUIFontSize fontSize;
    bool labelVisible = true;
};
