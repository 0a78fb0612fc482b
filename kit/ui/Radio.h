// A column of options of which one is active. A press fires for the radio, then for the option.
#pragma once

#include "kit/ui/Toggle.h"
#include "kit/ui/Widget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ofxUIRadio final : public ofxUIWidget {
public:
    ofxUIRadio(const std::string& radioName, const std::vector<std::string>& options,
               ofxUIFontSize size);

    /// Makes the first option of that name the active one, without firing.
    void activateToggle(const std::string& option);

    /// Empty when no option is active.
    std::string getActiveName() const;

    const std::vector<std::unique_ptr<ofxUIToggle>>& getToggles() const { return toggles; }

    void place(ofPoint corner, float width) override;
    float neededWidth() const override;
    void draw() override;
    void hover(std::optional<ofPoint> pointer) override;
    void press(ofPoint pointer) override;
    void release() override;

private:
    void activate(const ofxUIToggle& chosen);

    std::vector<std::unique_ptr<ofxUIToggle>> toggles;
};
