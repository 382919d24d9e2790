// The internet window: the maker's web pages and the support mail address,
// each a link label that opens its address through the opener seam.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QString>

class QGroupBox;
class QPushButton;

// A label that opens its Link when clicked. Its colour on mouse entry, on
// mouse exit and after a visit are properties; the internet window sets all
// three to red, so the look never changes.
class TLnkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLnkLabel(QWidget* parent = nullptr);

    QString Link;
    QColor EnterFontColor{Qt::red};
    QColor LeaveFontColor{Qt::red};
    QColor VisitedColor{Qt::red};

    void SetFontColor(const QColor& colour);
    QColor FontColor() const;
    // Opens Link as a click does.
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class Tpmx_net : public QDialog {
    Q_OBJECT
public:
    explicit Tpmx_net(QWidget* parent = nullptr);

    QGroupBox* IN_Web = nullptr;    // "Web: "
    QLabel* IN_Web_Home = nullptr;  // "HomePage:"
    TLnkLabel* IN_Web_Home_Link = nullptr;
    QLabel* IN_Web_Support = nullptr;
    TLnkLabel* IN_Web_Support_Link = nullptr;
    QLabel* IN_Web_Faq = nullptr;
    TLnkLabel* IN_Web_Faq_Link = nullptr;
    QLabel* IN_Web_Pmx = nullptr;  // "Pigmenta Home:"
    TLnkLabel* IN_Web_Pmx_Link = nullptr;
    QGroupBox* IN_Email = nullptr;   // "Email: "
    QLabel* IN_Email_Pmx = nullptr;  // "Pigmenta:"
    TLnkLabel* IN_Email_Pmx_Link = nullptr;
    QPushButton* IN_Close = nullptr;

    // The five addresses, from the maker's settings in prefs/maker.h.
    static QString WebAddress(const char* path);
    static QString MailAddress();

public slots:
    void IN_CloseClick();

protected:
    void showEvent(QShowEvent* event) override;
};
