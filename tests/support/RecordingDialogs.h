// Dialogs for tests: every message box is recorded and answered from a queue of answers (OK
// when the queue is empty); pickers return queued choices. Installed for the life of the object.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/UserDialogs.h"

namespace tn::test {

class RecordingDialogs : public TUserDialogs {
  public:
    struct Shown {
        TMessageKind kind;
        std::string text;
        TMessageButtons buttons;
    };

    RecordingDialogs() : previous_(SetUserDialogs(this)) {}
    ~RecordingDialogs() override { SetUserDialogs(previous_); }
    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    TMessageAnswer ShowMessageBox(TMessageKind kind, const std::string& text,
                                  TMessageButtons buttons) override {
        messages.push_back({kind, text, buttons});
        if (answers.empty()) return TMessageAnswer::Ok;
        const TMessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> SelectFolder(const std::string& title, const std::string&) override {
        pickerTitles.push_back(title);
        return NextChoice();
    }
    std::optional<std::string> SelectSaveFile(const std::string& title, const std::string&,
                                              const std::string&) override {
        pickerTitles.push_back(title);
        return NextChoice();
    }

    std::vector<Shown> messages;
    std::deque<TMessageAnswer> answers;
    std::deque<std::optional<std::string>> choices;  // empty queue: cancelled
    std::vector<std::string> pickerTitles;

  private:
    std::optional<std::string> NextChoice() {
        if (choices.empty()) return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    TUserDialogs* previous_;
};

}  // namespace tn::test
