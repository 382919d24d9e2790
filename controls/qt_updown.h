// A small free-standing up-down control: two arrow buttons bound to a range,
// stepping by 1 and repeating while held.
#pragma once

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum TUDBtnType { btNext = 0, btPrev = 1 };

    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Sets the position without a click (clamped to the range).
    void SetPosition(int position);
    // What a press of the up (1) or down (-1) arrow does.
    void Step(int delta);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    // After every press of an arrow, the position already moved.
    void Click(int button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
