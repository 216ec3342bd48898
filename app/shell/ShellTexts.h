// Texts the main window and the screens show, and the small rules that form them.
#pragma once

#include <string>

namespace tn {

inline constexpr int kFormYear = 2008;
inline constexpr const char* kFormCode = "DJ";
// "Tax Norvik 2008 (DJ)": the application title and the start of the window caption.
std::string ApplicationTitle();
inline constexpr const char* kLoadingCaption = "Tax Norvik (DJ) is loading...";
// The help file beside the program: "tax2008DJ.chm".
std::string HelpFileName();
inline constexpr const char* kProductLabel = "Product Stewardship Oil Scheme";
// The about box's product name: "Tax Norvik 2008 DJ".
std::string AboutProductName();

// The steps of the main window's start-up, named in the failure message.
namespace startup {
inline constexpr const char* kInitialisingHelp = "Initialising help.";
inline constexpr const char* kSettingColours = "Setting colours.";
inline constexpr const char* kReadingParameters = "Reading startup parameters.";
inline constexpr const char* kReadingMessaging = "Reading messaging parameters from registry.";
inline constexpr const char* kPlacingWindow = "Setting window state and position.";
inline constexpr const char* kCreatingCategories = "Creating category item list.";
inline constexpr const char* kLoadingData = "Loading data from tax file.";
inline constexpr const char* kCreatingValidation = "Creating validation controller.";
inline constexpr const char* kInitialisingScreens = "Initialising screens.";
inline constexpr const char* kValidatingEls = "Creating and validating ELS file.";
inline constexpr const char* kInitialisingNavigator = "Initialising screen navigator.";
inline constexpr const char* kInitialisingVariables = "Initialising system variables.";
inline constexpr const char* kLoadingFirstScreen = "Loading first screen.";
}  // namespace startup

// "Tax Norvik has failed to load correctly.\rThe startup action being performed was: <step>
// \rThe error raised is: <error>".
std::string StartupFailureMessage(const std::string& step, const std::string& error);

// The client summary of a screen's header: the client name, cut to its first 50 characters
// followed by "..." when longer.
std::string ClientSummaryText(const std::string& clientName);

// The program entry's refusals when started without the host.
inline constexpr const char* kStandaloneInstall =
    "This application cannot be run standalone.\rIt must be launched from Norvik Central."
    "\r\rInstall Norvik Central.";
inline constexpr const char* kStandaloneLaunch =
    "This application cannot be run standalone.\rIt must be launched from Norvik Central."
    "\r\rDo you want to launch Norvik Central now?";

inline constexpr const char* kSaveChanges = "Save changes?";

}  // namespace tn
