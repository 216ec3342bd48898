// A plain host for the entry control's model: the text as a string, messages and beeps
// recorded, and typing applied the way the widget applies the model's answers.
#pragma once

#include <string>
#include <vector>

#include "app/input/NumEditModel.h"

namespace tn::test {

class FakeEditHost : public TNumEditHost {
  public:
    std::string EditText() const override { return text; }
    void SetEditText(const std::string& value) override {
        text = value;
        cursor = static_cast<int>(text.size());
        selectionStart = selectionLength = 0;
    }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    void Beep() override { ++beeps; }

    std::string text;
    int cursor = 0;
    int selectionStart = 0;
    int selectionLength = 0;
    std::vector<std::string> errors;
    int beeps = 0;
};

// A model on a fake host.
struct ModelUnderTest {
    FakeEditHost host;
    TNumEditModel model{host};

    // Types each character at the caret, replacing the selection, as the widget does.
    void Type(const std::string& keys);
    // The user enters the control (all text selected when AutoSelect), then leaves it.
    void Enter();
    bool Leave() { return model.FocusExit(); }
    void SetText(const std::string& text) { host.SetEditText(text); }
};

}  // namespace tn::test
