/*
 * Builds the shared widgets: grid lines over each list cell, SVG icons re-inked when the
 * application's window colour changes, flat buttons, plain labels, and text-field rules kept as
 * dynamic properties on each QLineEdit. SetFieldRule stores the limit and bar flag,
 * SetTextPastLimit raises the allowed length, and ApplyFieldRule, run after each text change,
 * tidies the text through TidyTypedText and lowers that allowance as the text shrinks.
 */
#include "controls/qt_widgets.h"

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <string>

#include "colour/icon_ink.h"
#include "io/text_codec.h"

namespace pm::gui {

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    // Each cell draws only its right and bottom edges, so neighbouring cells share one line.
    painter->setPen(option.palette.color(QPalette::Midlight).darker(110));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

namespace {

// Draws the SVG inked for the window colour of the moment.
class InkEngine final : public QIconEngine {
public:
    explicit InkEngine(QByteArray svg) : svg_(std::move(svg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QColor w = QGuiApplication::palette().color(QPalette::Window);
        // The inked SVG is rebuilt only when the window colour differs from the one it was made
        // for; inkedFor_ starts invalid, so the first paint always inks.
        if (w != inkedFor_) {
            const pm::css::Rgb8 window{static_cast<std::uint8_t>(w.red()), static_cast<std::uint8_t>(w.green()),
                                       static_cast<std::uint8_t>(w.blue())};
            inked_ = QByteArray::fromStdString(
                pm::icon::Inked(std::string_view(svg_.constData(), static_cast<std::size_t>(svg_.size())), window));
            inkedFor_ = w;
        }
        QSvgRenderer renderer(inked_);
        painter->save();
        // Disabled is shown faded, as the toolkit fades its own icons.
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        renderer.render(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // The pixmap starts transparent so whatever the SVG leaves uncovered stays see-through.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new InkEngine(svg_); }
    QString key() const override { return QStringLiteral("pigmenta-ink"); }

private:
    QByteArray svg_;
    QColor inkedFor_;
    QByteArray inked_;
};

}  // namespace

QIcon InkedIcon(const QString& resource) {
    // Read from the resource itself: a file over it costs a buffer and an
    // engine per icon, and the start makes dozens.
    const QResource svg(resource);
    // A path that is no valid resource falls back to a plain, uninked QIcon of it.
    if (!svg.isValid()) return QIcon(resource);
    return QIcon(new InkEngine(svg.uncompressedData()));
}

QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, int iconSize, const QString& hint,
                        const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoRaise(true);
    button->setIcon(InkedIcon(icon));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* PlainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}

namespace {

// The rule of a field and how far the program has let its text go past the
// limit, kept on the field itself.
const char* const kLimitProperty = "pmFieldLimit";
const char* const kBarsProperty = "pmFieldDropsBars";
const char* const kAllowedProperty = "pmFieldAllowed";

std::size_t PropertySize(const QLineEdit* edit, const char* name) {
    return static_cast<std::size_t>(edit->property(name).toULongLong());
}

std::size_t Characters(const QString& text) { return pm::CharacterCount(text.toUtf8().toStdString()); }

}  // namespace

void ApplyFieldRule(QLineEdit* edit) {
    const std::size_t limit = PropertySize(edit, kLimitProperty);
    // The allowance never falls below the limit: with a limit of 10 and a program-set text of 15
    // characters, allowed is 15.
    const std::size_t allowed = std::max(limit, PropertySize(edit, kAllowedProperty));
    const QString text = edit->text();
    const std::string bytes = text.toUtf8().toStdString();
    // TidyTypedText works on UTF-8, so the caret in UTF-16 units becomes the byte length of the
    // text before it.
    const auto caret = static_cast<std::size_t>(text.left(edit->cursorPosition()).toUtf8().size());
    const pm::TypedText tidy =
        pm::TidyTypedText(bytes, caret, edit->property(kBarsProperty).toBool(), limit > 0 ? allowed : 0);
    // A text the program put past the limit is kept while it is that long.
    edit->setProperty(kAllowedProperty, static_cast<qulonglong>(std::max(limit, pm::CharacterCount(tidy.text))));
    // An unchanged text is left alone, so no setText raises a further change.
    if (tidy.text == bytes) return;
    const QString clean = QString::fromUtf8(tidy.text.data(), static_cast<qsizetype>(tidy.text.size()));
    edit->setText(clean);
    // The caret comes back in bytes and is turned into UTF-16 units by decoding the text before
    // it.
    edit->setCursorPosition(
        static_cast<int>(QString::fromUtf8(tidy.text.data(), static_cast<qsizetype>(tidy.caret)).size()));
}

void HoldWholeText(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

void SetFieldRule(QLineEdit* edit, FieldRule rule) {
    HoldWholeText(edit);
    // A field never given a rule reads back 0 through PropertySize, which means no limit.
    edit->setProperty(kLimitProperty, static_cast<qulonglong>(rule.limit));
    edit->setProperty(kBarsProperty, rule.dropBars);
}

void SetTextPastLimit(QLineEdit* edit, const QString& text) {
    if (!edit) return;
    HoldWholeText(edit);
    // The allowance is stored before setText, so ApplyFieldRule in the change handler already
    // accepts the full length.
    edit->setProperty(kAllowedProperty, static_cast<qulonglong>(Characters(text)));
    edit->setText(text);
}

}  // namespace pm::gui
