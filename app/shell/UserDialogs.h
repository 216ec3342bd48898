// Every message box and file or folder dialog of the program goes through this one small
// interface, so tests answer them and nothing blocks on a person. The program installs the Qt
// dialogs (QtUserDialogs.h) at start; until then messages go to standard error.
//
// Texts are Windows-1252 bytes; "\r" breaks a line inside a message. Paths (start folders and
// the chosen files) are bytes in the file system's encoding, as the system calls take them.
#pragma once

#include <optional>
#include <string>

namespace tn {

enum class TMessageKind { Plain, Information, Warning, Error, Confirmation };
enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMessageAnswer { Ok, Cancel, Yes, No };

class TUserDialogs {
  public:
    virtual ~TUserDialogs() = default;

    // A modal message box of the kind with the buttons; returns the button pressed.
    virtual TMessageAnswer ShowMessageBox(TMessageKind kind, const std::string& text,
                                          TMessageButtons buttons) = 0;
    // A folder picker with the title, opening at the start folder; none when cancelled.
    virtual std::optional<std::string> SelectFolder(const std::string& title,
                                                    const std::string& startFolder) = 0;
    // A "save as" file dialog; filter as Qt writes it ("PDF files (*.pdf)"), none when
    // cancelled.
    virtual std::optional<std::string> SelectSaveFile(const std::string& title,
                                                      const std::string& startFile,
                                                      const std::string& filter) = 0;
};

// The dialogs in use.
TUserDialogs& UserDialogs();
// Installs dialogs (not owned; they must outlive their use) and returns the previous ones;
// nullptr restores the standard-error dialogs.
TUserDialogs* SetUserDialogs(TUserDialogs* dialogs);

// Shorthand for a message box with one OK button.
void ShowMessage(TMessageKind kind, const std::string& text);

// Dialogs without a window: messages are written to standard error and every question gets
// its most cautious answer (No, else Cancel, else OK); pickers are cancelled.
class TStandardErrorDialogs : public TUserDialogs {
  public:
    TMessageAnswer ShowMessageBox(TMessageKind kind, const std::string& text,
                                  TMessageButtons buttons) override;
    std::optional<std::string> SelectFolder(const std::string& title,
                                            const std::string& startFolder) override;
    std::optional<std::string> SelectSaveFile(const std::string& title,
                                              const std::string& startFile,
                                              const std::string& filter) override;
};

}  // namespace tn
