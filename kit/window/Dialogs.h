// The system's file chooser and message box. Both are modal and return when they are closed.
#pragma once

#include <string>
#include <utility>

class ofFileDialogResult {
public:
    explicit ofFileDialogResult(std::string chosenPath = {}) : path(std::move(chosenPath)) {}

    /// Whether a file was chosen.
    explicit operator bool() const { return !path.empty(); }

    /// Absolute; empty when the dialog was cancelled.
    const std::string& getPath() const { return path; }

private:
    std::string path;
};

ofFileDialogResult ofSystemLoadDialog(const std::string& title);

/// Shows the text as it stands, with one OK button.
void ofSystemAlertDialog(const std::string& text);
