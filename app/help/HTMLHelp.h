// Context help of the program: plain functions over process-wide state. InitContextHelp at
// start-up installs the help hook for the help file; every help request of the process then
// shows the topic of its context number (HelpTopicMap.h) in the help viewer, as a URL of the
// form "<help file>::/<topic>". DoneContextHelp removes the hook and closes the viewer.
#pragma once

#include <functional>
#include <string>

namespace tn {

// Removes an existing hook (DoneContextHelp), creates the hook for helpFile, stores the path
// and installs the hook's two callbacks, which both show the topic of the requested context.
void InitContextHelp(const std::string& helpFile);
// Removes the hook (help requests take the application's normal path again) and closes
// every help window of the process.
void DoneContextHelp();
// Shows the topic of context when CheckHelpFile passes.
void ShowContextHelp(int context);
// Whether the stored help file exists (a regular file). If not, shows the error "The selected
// help file "<path>" does not exist." and returns false. If it exists and the hook is missing
// or holds another file (compared without regard to ASCII case), runs InitContextHelp again.
bool CheckHelpFile();
// The stored help file path, "::/" and the topic of context; "Unknown.htm" when the map
// has none: "/opt/tn/tax2008DJ.chm::/V2089A.htm".
std::string GetTopicURL(int context);
// The stored help file path (empty before InitContextHelp).
const std::string& HelpFilePath();

// Where help is shown and how its error is told. The program uses the help viewer and a
// message box; tests install their own. Setting an empty function restores the default.
using THelpDisplay = std::function<void(const std::string& url)>;
using THelpCloser = std::function<void()>;
using THelpErrorBox = std::function<void(const std::string& message)>;
void SetHelpDisplay(THelpDisplay show, THelpCloser closeAll);
void SetHelpErrorBox(THelpErrorBox box);

}  // namespace tn
