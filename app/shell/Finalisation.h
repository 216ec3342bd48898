// TfmFinalisation ("Finalise Form"): the last screen of the series, where the preparer records
// that the client has signed the form.
#pragma once

#include "app/shell/ChildForm.h"

class QCheckBox;

namespace tn {

class TfmFinalisation : public TChildForm {
    Q_OBJECT

  public:
    explicit TfmFinalisation(QWidget* owner);

    // The field of the signed flag ("Y"/"N") and of the client summary (none: -1).
    void SetSignedField(int field) { signedField_ = field; }
    void SetSummaryField(int field) { summaryField_ = field; }

    QCheckBox* SignedBox() const { return chkbxSigned; }

  protected:
    void ChildFormShow() override;

  private:
    void chkbxSignedClick(bool checked);

    int signedField_ = -1;
    int summaryField_ = -1;
    QCheckBox* chkbxSigned;
};

}  // namespace tn
