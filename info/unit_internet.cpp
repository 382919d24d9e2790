/*
 * Defines a clickable link label and the internet dialog that holds five of them. The label draws
 * bold, underlined text and changes colour as the mouse enters and leaves. It opens its Link
 * through the opener seam on a left-button release inside it, or on Return, Enter or Space while
 * it has focus. The dialog builds four web rows from a table, taking each address from WebAddress,
 * then one mail row and a default close button. It centres itself on the main window when shown.
 */
#include "info/unit_internet.h"

#include <QEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <exception>
#include <string_view>

#include "controls/qt_widgets.h"
#include "gui/design_colours.h"
#include "gui/guarded.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "prefs/maker.h"

using pm::gui::ToQ;

// ---- TLnkLabel ----------------------------------------------------------------

TLnkLabel::TLnkLabel(QWidget* parent) : QLabel(parent) {
    // Plain text, so an address is shown literally and never read as markup.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Tab focus makes the keyboard path in keyPressEvent reachable without taking focus on a
    // click.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);  // transparent
    QFont f = pm::gui::ProgramFont();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    SetFontColor(LeaveFontColor);
}

void TLnkLabel::SetFontColor(const QColor& colour) { pm::gui::SetDesignTextColour(this, colour); }

QColor TLnkLabel::FontColor() const { return pm::gui::DesignTextColour(this); }

void TLnkLabel::Click() {
    pm::gui::Guarded(this, [&] {
        // Strict parsing turns a malformed Link into an invalid URL rather than a guessed one;
        // with no opener, a click changes only the colour.
        if (auto* opener = pm::gui::seams().opener) opener->OpenUrl(QUrl(Link, QUrl::StrictMode));
    });
    // After a click, the visited colour becomes the colour used away from the mouse; the one
    // applied now depends on whether the pointer is still over the label.
    LeaveFontColor = VisitedColor;
    SetFontColor(underMouse() ? EnterFontColor : LeaveFontColor);
}

void TLnkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the label, so pressing and then dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QLabel::mouseReleaseEvent(event);
}

void TLnkLabel::enterEvent(QEnterEvent* event) {
    SetFontColor(EnterFontColor);
    QLabel::enterEvent(event);
}

void TLnkLabel::leaveEvent(QEvent* event) {
    SetFontColor(LeaveFontColor);
    QLabel::leaveEvent(event);
}

void TLnkLabel::keyPressEvent(QKeyEvent* event) {
    // The activation keys stop here; all other keys go on to QLabel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

// ---- Tpmx_net -----------------------------------------------------------------

namespace {

TLnkLabel* MakeLink(QWidget* parent, const char* name, const QString& link, const QString& caption, QRect place) {
    auto* l = new TLnkLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->Link = link;
    l->setText(caption);
    l->setGeometry(place);
    return l;
}

}  // namespace

QString Tpmx_net::WebAddress(const char* path) {
    // Home page and support page are build settings of their own.
    if (std::string_view(path) == "/pmx/") return ToQ(pm::maker::kHomePageUrl);
    if (std::string_view(path) == "/support/") return ToQ(pm::maker::kBugsUrl);
    return QStringLiteral("http://") + ToQ(pm::maker::kWebHost) + QLatin1String(path);
}

QString Tpmx_net::MailAddress() { return ToQ(pm::maker::kSupportEmail); }

Tpmx_net::Tpmx_net(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("pmx_net"));
    setFixedSize(336, 264);
    setFont(pm::gui::ProgramFont());

    IN_Web = new QGroupBox(QStringLiteral("Web: "), this);
    IN_Web->setObjectName(QStringLiteral("IN_Web"));
    IN_Web->setGeometry(8, 4, 320, 164);
    // Each row names where its two new widgets are stored, so one loop fills all eight row
    // members.
    struct WebRow {
        const char* name;
        const char* linkName;
        const char* text;
        const char* path;
        QLabel** label;
        TLnkLabel** link;
    };
    const WebRow rows[] = {
        {"IN_Web_Home", "IN_Web_Home_Link", "HomePage:", "/", &IN_Web_Home, &IN_Web_Home_Link},
        {"IN_Web_Support", "IN_Web_Support_Link", "Support:", "/support/", &IN_Web_Support, &IN_Web_Support_Link},
        {"IN_Web_Faq", "IN_Web_Faq_Link", "F.A.Q.:", "/faq/", &IN_Web_Faq, &IN_Web_Faq_Link},
        {"IN_Web_Pmx", "IN_Web_Pmx_Link", "Pigmenta Home:", "/pmx/", &IN_Web_Pmx, &IN_Web_Pmx_Link},
    };
    // Rows sit 36 px apart from y 20: a 14 px caption, then the 15 px link at y + 15, which leaves
    // 6 px before the next caption.
    int y = 20;
    for (const WebRow& r : rows) {
        *r.label = pm::gui::PlainLabel(IN_Web, r.name, QLatin1String(r.text), QRect(12, y, 296, 14));
        const QString address = WebAddress(r.path);
        *r.link = MakeLink(IN_Web, r.linkName, address, address, QRect(24, y + 15, 284, 15));
        y += 36;
    }

    IN_Email = new QGroupBox(QStringLiteral("Email: "), this);
    IN_Email->setObjectName(QStringLiteral("IN_Email"));
    IN_Email->setGeometry(8, 172, 320, 54);
    IN_Email_Pmx = pm::gui::PlainLabel(IN_Email, "IN_Email_Pmx", QStringLiteral("Pigmenta:"), QRect(12, 18, 296, 14));
    // The link carries the mailto scheme, while the caption shows the bare address.
    IN_Email_Pmx_Link = MakeLink(IN_Email, "IN_Email_Pmx_Link", QStringLiteral("mailto:") + MailAddress(),
                                 MailAddress(), QRect(24, 33, 284, 15));

    IN_Close = new QPushButton(this);
    IN_Close->setObjectName(QStringLiteral("IN_Close"));
    IN_Close->setGeometry(253, 233, 75, 25);
    IN_Close->setDefault(true);
    connect(IN_Close, &QPushButton::clicked, this, &Tpmx_net::IN_CloseClick);
    pm::gui::ApplyTexts(this);
}

void Tpmx_net::IN_CloseClick() { close(); }

void Tpmx_net::showEvent(QShowEvent* event) {
    // Runs on every show, so the dialog follows the main window's current place.
    pm::gui::CentreOnMainWindow(this);
    QDialog::showEvent(event);
}
