#include "gui/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace pm::gui {

namespace {

constexpr char kBuiltFont[] = "pmBuiltFont";
constexpr char kFitWhenShown[] = "pmFitWhenShown";
constexpr int kSmallestPixels = 7;

// What a caption shows: "&&" is one ampersand, a lone "&" marks a mnemonic.
QString Shown(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
}

// The text a control shows on one line and the room it has for it; false for
// controls that show no such text.
bool TextAndRoom(const QWidget* w, QString& text, int& room) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().contains(QLatin1Char('\n')))
            return false;
        text = label->buddy() ? Shown(label->text()) : label->text();
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
        text = Shown(box->text());
        room = box->width() - box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
               box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        text = Shown(button->text());
        room = button->width() - 8;
    } else {
        return false;
    }
    return !text.isEmpty();
}

class ShowFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->property(kFitWhenShown).toBool()) {
            watched->setProperty(kFitWhenShown, QVariant());
            FitTexts(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

void FitTextsWhenShown(QWidget* window) {
    static ShowFitter* fitter = nullptr;
    if (fitter == nullptr) {
        fitter = new ShowFitter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fitter);
    }
    window->setProperty(kFitWhenShown, true);
}

void FitTexts(QWidget* window) {
    // A window on layouts gives every text its room itself.
    if (window == nullptr || window->layout() != nullptr) return;
    window->setProperty(kFitWhenShown, QVariant());
    // Only controls without children: a smaller font on a frame would shrink
    // everything inside it too.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        int room = 0;
        const QVariant built = w->property(kBuiltFont);
        // Back to the built font first: the new text may fit where the old did not.
        if (built.isValid()) w->setFont(built.value<QFont>());
        if (!TextAndRoom(w, text, room)) continue;
        if (QFontMetrics(w->font()).horizontalAdvance(text) <= room) continue;
        if (!built.isValid()) w->setProperty(kBuiltFont, w->font());
        QFont smaller = w->font();
        int pixels = QFontInfo(smaller).pixelSize();
        while (pixels > kSmallestPixels && QFontMetrics(smaller).horizontalAdvance(text) > room) {
            smaller.setPixelSize(--pixels);
        }
        w->setFont(smaller);
    }
}

void ClearFrameTops(QWidget* window) {
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const QList<QWidget*> inside = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int highest = std::numeric_limits<int>::max();
        for (const QWidget* w : inside)
            if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w))
                highest = std::min(highest, w->y());
        const int short_by = group->contentsRect().top() - highest;
        if (highest == std::numeric_limits<int>::max() || short_by <= 0) continue;
        for (QWidget* w : inside) w->move(w->x(), w->y() + short_by);
    }
}

}  // namespace pm::gui
