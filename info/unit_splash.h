// The splash window: a frameless picture with fuchsia as its see-through
// colour key, centred on the screen, closing itself after two seconds.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

class Tpmx_splash : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_splash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* VerString = nullptr;  // "version: 1.3"
    QTimer* Timer1 = nullptr;     // Lifetime ms, running from creation

    // How long a splash stays: 2000 ms; tests shorten it.
    static inline int Lifetime = 2000;

    // Escape and close requests end here: only the timer closes the window.
    void reject() override;

public slots:
    void Timer1Timer();
};
