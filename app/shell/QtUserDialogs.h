// The program's dialogs: QMessageBox of the message's kind and Qt's file and folder dialogs.
#pragma once

#include "app/shell/UserDialogs.h"

class QWidget;

namespace tn {

class QtUserDialogs : public TUserDialogs {
  public:
    // Dialogs are parented to the application's active window, else to `fallbackParent`.
    explicit QtUserDialogs(QWidget* fallbackParent = nullptr) : fallbackParent_(fallbackParent) {}

    TMessageAnswer ShowMessageBox(TMessageKind kind, const std::string& text,
                                  TMessageButtons buttons) override;
    std::optional<std::string> SelectFolder(const std::string& title,
                                            const std::string& startFolder) override;
    std::optional<std::string> SelectSaveFile(const std::string& title,
                                              const std::string& startFile,
                                              const std::string& filter) override;

  private:
    QWidget* Parent() const;
    QWidget* fallbackParent_;
};

}  // namespace tn
