// The about window: picture, program name and version, maker, notice.
#pragma once

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

class Tpmx_about : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_about(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;  // 128 by 128 picture
    QLabel* Label1 = nullptr;  // "PIGMENTA"
    QLabel* Label2 = nullptr;  // "1.3.0.0"
    QFrame* Bevel1 = nullptr;
    QLabel* Label3 = nullptr;  // "MARLOWEN"
    QLabel* Label4 = nullptr;  // "Varnholt"
    QLabel* Label5 = nullptr;  // notice
    QFrame* Bevel2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Close"

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};
