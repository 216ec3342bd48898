// tn-screenshots: pictures of the form program for a look without a display.
//
//   tn-screenshots [--size WxH] OUTDIR RETURN=<job> DIR=<folder>
//       Runs the main window (offscreen unless QT_QPA_PLATFORM says otherwise) on the job and
//       writes OUTDIR/claim-details.png, validation.png, finalise-form.png and about.png.
//   tn-screenshots --screen FILE
//       Writes a picture of the whole screen of the display (for example an Xvfb server's),
//       with every window on it, to FILE.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/About.h"
#include "app/shell/AboutInfo.h"
#include "app/shell/Main.h"
#include "app/shell/QtUserDialogs.h"
#include "app/shell/ShellTexts.h"
#include "platform/ProcessInfo.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tn-screenshots [--size WxH] OUTDIR RETURN=<job> DIR=<folder>\n"
                 "       tn-screenshots --screen FILE\n");
    return 2;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool Save(const QPixmap& picture, const QString& file) {
    if (!picture.save(file)) {
        std::fprintf(stderr, "tn-screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--screen") {
        QApplication app(argc, argv);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return 2;
        return Save(screen->grabWindow(0), QString::fromStdString(args[1])) ? 0 : 1;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int width = tn::kMainWidth;
    int height = tn::kMainHeight;
    std::size_t i = 0;
    if (i + 1 < args.size() && args[i] == "--size") {
        if (std::sscanf(args[i + 1].c_str(), "%dx%d", &width, &height) != 2) return Usage();
        i += 2;
    }
    if (args.size() < i + 2) return Usage();
    const QString out = QString::fromStdString(args[i]);
    QDir().mkpath(out);
    const std::vector<std::string> parameters(args.begin() + static_cast<long>(i) + 1, args.end());

    tn::QtUserDialogs dialogs;
    tn::SetUserDialogs(&dialogs);
    tn::TfmMain main(parameters, tn::TProgramServices{});
    main.resize(width, height);
    main.show();
    Settle();
    bool ok = Save(main.grab(), out + "/claim-details.png");
    main.SelectEntry("Validation", "1");
    Settle();
    ok = Save(main.grab(), out + "/validation.png") && ok;
    main.SelectEntry("Finalise Form", "2");
    Settle();
    ok = Save(main.grab(), out + "/finalise-form.png") && ok;

    tn::TfmAbout about(&main);
    about.SetProductName(tn::AboutProductName());
    about.SetProgramFile(tn::platform::ExecutablePath());
    about.SetActiveView(tn::TfmAbout::TView::About);
    about.Prepare();
    about.show();
    Settle();
    ok = Save(about.grab(), out + "/about.png") && ok;
    about.hide();
    main.hide();
    tn::SetUserDialogs(nullptr);
    return ok ? 0 : 1;
}
