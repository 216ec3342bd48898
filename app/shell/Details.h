// TfmDetails ("Claim Details"): the screen on which the whole claim is entered: the client's
// ABN and its division part, the claim period, the claim lines (category and quantity), the
// declaration date and the time taken. It reads its fields from the form file object each time
// it is shown and writes a group of them back when the user leaves one of the group's
// controls, then calls the change callback. The tax agent number is shown, never changed.
#pragma once

#include <string>

#include "app/shell/ChildForm.h"
#include "app/shell/ClaimGrid.h"

class QTableView;

namespace tn {

class TCategoryItemList;
class TClaimGridDelegate;
class TClaimGridTableModel;
class TCustomNumEdit;
class TDateEdit;
class TExitWatcher;
class TTaxEdit;

inline constexpr int kDetailsHelpContext = 14001;

class TfmDetails : public TChildForm {
    Q_OBJECT

  public:
    explicit TfmDetails(QWidget* owner);
    ~TfmDetails() override;

    // The category list (which must outlive the screen) fills the grid's choices and sets
    // its row count.
    void SetCategories(const TCategoryItemList* categories);
    void SetCategoryChoices(TCategoryChoices choices);

    bool CloseQuery() override;
    bool CommitFocusedControl() override;
    bool FocusField(const std::string& tag, int occurrence) override;

    // The groups' leaving: each writes its fields and calls the change callback (nothing once
    // the screen has agreed to close).
    void ClientExit();
    void ClaimExit();
    void DeclarationExit();

    const TClaimGridModel& Grid() const { return grid_; }
    QTableView* GridView() const { return sgData; }

  protected:
    void ChildFormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Load();
    void StoreGrid();
    void DeleteLine();

    TClaimGridModel grid_;
    TClaimGridTableModel* gridModel_;
    TClaimGridDelegate* gridDelegate_;
    // The grid's leaving; the entry controls report their own (Exited).
    TExitWatcher* gridExit_;
    bool closing_ = false;

    TTaxEdit* ebClientABN;
    TTaxEdit* ebClientCAN;
    TTaxEdit* ebTaxAgentNumber;
    TDateEdit* ebClaimPeriodFrom;
    TDateEdit* ebClaimPeriodTo;
    QTableView* sgData;
    TDateEdit* ebDeclarationDate;
    TTaxEdit* ebTimeTakenToComplete;
};

}  // namespace tn
