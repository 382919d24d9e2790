// A filled rectangle with a one-pixel frame: the colour swatches.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor BrushColor() const { return brush_; }
    void SetBrushColor(const QColor& colour);
    // The frame: the palette's mid colour unless one is set, so that a black
    // swatch shows on a dark window too.
    QColor PenColor() const { return pen_.isValid() ? pen_ : palette().color(QPalette::Mid); }
    void SetPenColor(const QColor& colour);
    // A swatch that reacts to clicks can also be pressed with Space or Enter.
    void SetKeyboardPress(bool on);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor brush_{Qt::white};
    QColor pen_;  // invalid: the palette's mid colour
};
