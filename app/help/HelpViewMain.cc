// tn-helpview: opens the help file in the program's help viewer, as the form program's help
// commands do, for a look at the pages without the form program.
//
//   tn-helpview [--context N] [--grab FILE.png] [HELPFILE]
//
// HELPFILE defaults to tax2008DJ.chm beside this program; N to 0 (the front page). --grab
// saves a picture of the viewer once the page is shown, and quits.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/help/HTMLHelp.h"
#include "app/help/HelpViewer.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string helpFile =
        QFile::encodeName(QCoreApplication::applicationDirPath() + "/tax2008DJ.chm").toStdString();
    int context = 0;
    QString grab;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--context" && i + 1 < args.size()) {
            context = args[++i].toInt();
        } else if (args[i] == "--grab" && i + 1 < args.size()) {
            grab = args[++i];
        } else {
            helpFile = QFile::encodeName(args[i]).toStdString();
        }
    }
    tn::InitContextHelp(helpFile);
    tn::ShowContextHelp(context);
    tn::THelpViewer* viewer = tn::THelpViewer::Instance();
    if (viewer == nullptr) return 1;  // the missing-file message has been shown
    if (!grab.isEmpty()) {
        QTimer::singleShot(500, [&] {
            const bool saved = viewer->grab().save(grab);
            if (!saved) std::fprintf(stderr, "tn-helpview: cannot save %s\n", qPrintable(grab));
            app.exit(saved ? 0 : 1);
        });
    }
    const int result = app.exec();
    tn::DoneContextHelp();
    return result;
}
