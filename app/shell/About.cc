/*
 * Builds the modal about box: labels at fixed positions over a background that paintEvent draws,
 * with the web-site label opening its link through ExecuteFile. The caller sets the product name,
 * program file and view, then calls Execute, or calls Prepare before showing. Prepare fills the
 * labels and throws when the product name or view is missing or unknown; only on success does it
 * show the Close button and set the title. The version text comes from AboutInfo, together with
 * the program file's modification date.
 */
#include "app/shell/About.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

#include "app/shell/AboutInfo.h"
#include "app/shell/ChildForm.h"
#include "app/shell/Cp1252.h"
#include "app/shell/ExecuteFile.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

QString MultiLine(const std::string& text) {
    // The operating-system line marks its break with "\r", but QLabel breaks only on "\n", so each
    // "\r" is turned into one.
    QString shown = ToQString(text);
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& where) {
    auto* label = new QLabel(parent);
    NameControl(label, name, QString());
    label->setGeometry(where);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The transparent background lets the painted band and card show through each label.
    label->setStyleSheet(QStringLiteral("background: transparent; color: rgb(40, 48, 64);"));
    return label;
}

}  // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmAbout"));
    setModal(true);
    setFixedSize(kSplashWidth, kSplashHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    lblProductName = MakeLabel(this, "lblProductName", QRect(24, 92, 400, 34));
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    lblProductName->setFont(large);
    lblVersion = MakeLabel(this, "lblVersion", QRect(24, 130, 400, 20));
    lblMaker = MakeLabel(this, "lblMaker", QRect(24, 154, 400, 20));
    lblOperatingSystem = MakeLabel(this, "lblOperatingSystem", QRect(24, 186, 400, 40));
    lblWebSite = MakeLabel(this, "lblWebSite", QRect(24, 234, 300, 20));
    lblWebSite->setText(QString::fromLatin1(kMakerWebSite));
    lblWebSite->setAccessibleName(QString::fromLatin1(kMakerWebSite));
    lblWebSite->setStyleSheet(QStringLiteral("background: transparent; color: red;"));
    lblWebSite->setCursor(Qt::PointingHandCursor);
    lblWebSite->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // This rich-text anchor replaces the plain text set above. Since openExternalLinks stays off,
    // activating it reaches linkActivated rather than a browser.
    lblWebSite->setText(QStringLiteral("<a style=\"color: red\" href=\"%1\">%1</a>")
                            .arg(QString::fromLatin1(kMakerWebSite)));
    connect(lblWebSite, &QLabel::linkActivated, this, [](const QString& url) {
        ExecuteFile(kFileOperationOpen, FromQString(url), "", true);
    });

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    NameControl(btnClose, "btnClose", QStringLiteral("Close"));
    btnClose->setGeometry(kSplashWidth - 100, kSplashHeight - 40, 80, 26);
    btnClose->setDefault(true);
    // Shown only by Prepare, after its product-name and view checks pass.
    btnClose->hide();
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmAbout::SetActiveView(TView view) {
    // Window flags change only when the view differs. setWindowFlags hides a visible window, so
    // this belongs before the dialog is shown.
    if (view != view_) setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint);
    view_ = view;
}

void TfmAbout::Prepare() {
    if (productName_.empty()) throw ETaxError("ProductName property has not been set");
    lblProductName->setText(ToQString(productName_));
    lblProductName->setAccessibleName(lblProductName->text());
    lblMaker->setText(QString::fromLatin1(kMakerLine));
    lblMaker->setAccessibleName(lblMaker->text());

    const QFileInfo file(ToQString(programFile_));
    // A missing program file gives an empty date, leaving the version line ending in two blanks.
    const QString date =
        file.exists() ? file.lastModified().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    lblVersion->setText(
        ToQString(AboutVersionLine(ProgramFileVersionText(programFile_), FromQString(date))));
    lblVersion->setAccessibleName(lblVersion->text());
    lblOperatingSystem->setText(MultiLine(AboutOperatingSystemLine()));
    lblOperatingSystem->setAccessibleName(lblOperatingSystem->text());

    // The view is checked only after the labels are filled, so a failure here leaves them set but
    // the Close button hidden and the title unchanged.
    if (view_ == TView::None) throw ETaxError("ActiveView property has not been set");
    if (view_ != TView::About) throw ETaxError("Unknown active view type");
    setWindowTitle(QStringLiteral("About ") + ToQString(productName_));
    btnClose->show();
    setFixedSize(kSplashWidth, kSplashHeight);
}

int TfmAbout::Execute() {
    Prepare();
    return exec();
}

void TfmAbout::paintEvent(QPaintEvent*) {
    // The splash picture: a calm blue band with a drop of oil, above a white card.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient over the top 80 pixels, white below, and a 3-pixel light strip where
    // they meet.
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, QColor(101, 120, 157));
    sky.setColorAt(1, QColor(51, 102, 153));
    painter.fillRect(QRect(0, 0, width(), 80), sky);
    painter.fillRect(QRect(0, 80, width(), height() - 80), Qt::white);
    painter.fillRect(QRect(0, 80, width(), 3), QColor(242, 237, 230));

    QPainterPath drop;
    // The drop curves from the tip at (390, 14) to the right edge at y 56, runs along the lower
    // half of a 48-pixel circle centred at (390, 56) from 0 to -180 degrees, then curves back up
    // to the tip. A dark radial fill and a half-transparent white ellipse give it a shine.
    const QPointF tip(390, 14);
    drop.moveTo(tip);
    drop.cubicTo(QPointF(402, 34), QPointF(414, 44), QPointF(414, 56));
    drop.arcTo(QRectF(366, 32, 48, 48), 0, -180);
    drop.cubicTo(QPointF(366, 44), QPointF(378, 34), tip);
    QRadialGradient oil(QPointF(382, 50), 30);
    oil.setColorAt(0, QColor(90, 80, 40));
    oil.setColorAt(1, QColor(20, 18, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(oil);
    painter.drawPath(drop);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRectF(378, 44, 8, 12));

    // Two lines of white text over the band: a bold title at 2.2 times the font size and an italic
    // tagline.
    painter.setPen(Qt::white);
    QFont brand = font();
    brand.setPointSizeF(brand.pointSizeF() * 2.2);
    brand.setBold(true);
    painter.setFont(brand);
    painter.drawText(QRect(24, 12, 320, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tax Norvik"));
    QFont tagline = font();
    tagline.setItalic(true);
    painter.setFont(tagline);
    painter.drawText(QRect(24, 48, 320, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Product Stewardship (Oil) claims"));
}

}  // namespace tn
