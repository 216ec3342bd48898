// The date edit of the screens: a TCustomNumEdit of ATODataType atDate8 (digits and "/", at
// most 10 characters) that reads and shows "dd/mm/yyyy", needs day, month and year, reads
// two-digit years in the century starting at 2000 and six or eight digits as ddmmyy /
// ddmmyyyy, takes "/" typed into an empty control as today, and drops down a calendar from
// its button, Alt+Down or F4.
#pragma once

#include <optional>

#include "app/input/DateText.h"
#include "app/input/TaxEdit.h"

class QCalendarWidget;
class QToolButton;

namespace tn {

class TDateEdit : public TCustomNumEdit {
    Q_OBJECT

  public:
    explicit TDateEdit(QWidget* parent = nullptr);
    ~TDateEdit() override;

    // The date last accepted or picked; none while the control is empty. Assigning it shows
    // the date (empty for none).
    std::optional<TDate> Date() const { return Model().EnteredDate(); }
    void SetDate(std::optional<TDate> date);

    // The drop-down calendar (created on first use, in the colour scheme's date picker
    // colours) and whether it is showing.
    QCalendarWidget* Calendar();
    bool IsCalendarShown() const;

  public slots:
    // Enters the control (running the exit checks of the control the user leaves) and drops
    // the calendar down on the date shown, else today.
    void ShowCalendar();

  protected:
    bool ExitCheck() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void PickDate(const QDate& date);
    void CloseCalendar();

    QToolButton* button_;
    QWidget* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace tn
