// The navigator's colour strip: bands running from one colour at the top to another at the
// bottom.
#pragma once

#include <QColor>
#include <QWidget>

namespace tn {

class TGradientStrip : public QWidget {
    Q_OBJECT

  public:
    TGradientStrip(QColor from, QColor to, int bands, QWidget* parent = nullptr);
    void SetColours(QColor from, QColor to);
    // The colour of band k (0 = top) of n: an even step from `from` to `to`.
    static QColor BandColour(QColor from, QColor to, int k, int n);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor from_;
    QColor to_;
    int bands_;
};

}  // namespace tn
