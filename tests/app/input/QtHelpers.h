// Qt for the entry control's widget tests: one QApplication for the whole program, on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#pragma once

#include <string>
#include <vector>

#include "support/RecordingDialogs.h"
#include "support/qt/QtTestApp.h"

namespace tn::test {

// The texts of the messages shown so far, in order.
std::vector<std::string> MessageTexts(const RecordingDialogs& dialogs);

}  // namespace tn::test
