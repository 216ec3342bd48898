/*
 * Builds the sign-off screen and keeps its one check box in step with the form. ChildFormShow
 * reads the signed flag and the client summary each time the screen is shown, and a click writes
 * the box back and reports the change. Both fields start at -1. With a field unset or no form
 * loaded, the screen shows an empty summary and an unchecked box, and it ignores clicks.
 */
#include "app/shell/Finalisation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/Colouring.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn {

TfmFinalisation::TfmFinalisation(QWidget* owner)
    : TChildForm(owner, QStringLiteral("Finalise Form")) {
    setObjectName(QStringLiteral("fmFinalisation"));
    const TSection finishing = AddSection(this, "grpbxFinishing", "lblFinishingHeader",
                                          QStringLiteral("Finishing Actions"));
    chkbxSigned = new QCheckBox(QStringLiteral("User Has Signed The Form"), finishing.Box);
    NameControl(chkbxSigned, "chkbxSigned", QStringLiteral("User Has Signed The Form"));
    chkbxSigned->setLayoutDirection(Qt::RightToLeft);  // the text left of the box
    // Connected to clicked, not toggled. setChecked in ChildFormShow emits no clicked, so showing
    // the screen never writes the form or reports a change.
    connect(chkbxSigned, &QCheckBox::clicked, this, &TfmFinalisation::chkbxSignedClick);
    finishing.Inner->addWidget(chkbxSigned, 0, Qt::AlignAbsolute | Qt::AlignLeft);
    Body()->addWidget(finishing.Box);

    // This section has no header text. Added with stretch 1 and holding only a stretch, it takes
    // up the height left below the finishing section.
    const TSection other = AddSection(this, "grpbxOther", "lblOtherHeader", QString());
    other.Box->setAccessibleName(QStringLiteral("Other actions"));
    other.Inner->addStretch(1);
    Body()->addWidget(other.Box, 1);
    AddButtons(true, true, true);
    ColourScreen(this);
}

void TfmFinalisation::ChildFormShow() {
    TDJFormFileObject* form = FormFileObject();
    SetClientSummary(form && summaryField_ >= 0 ? form->GetValue(summaryField_) : std::string());
    chkbxSigned->setChecked(form && signedField_ >= 0 && form->IsChecked(signedField_));
}

void TfmFinalisation::chkbxSignedClick(bool checked) {
    TDJFormFileObject* form = FormFileObject();
    if (!form || signedField_ < 0) return;
    form->SetCheckedEx(signedField_, checked);
    NotifyChange();
}

}  // namespace tn
