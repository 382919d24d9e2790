#include "controls/umEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

namespace {

Qt::Alignment ToQt(TAlignment a) {
    switch (a) {
        case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
        case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString AllowedFor(TumNumberEditKind kind) {
    switch (kind) {
        case TumNumberEditKind::neHex: return QStringLiteral("0123456789abcdefABCDEF");
        case TumNumberEditKind::neBin: return QStringLiteral("01");
        case TumNumberEditKind::neDec: break;
    }
    return QStringLiteral("0123456789");
}

}  // namespace

// ---- TumEdit ----------------------------------------------------------------

TumEdit::TumEdit(QWidget* parent) : QLineEdit(parent) {
    colorDisabled_ = palette().color(QPalette::Active, QPalette::Base);
    ApplyFace();
}

void TumEdit::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    ApplyFace();
}

void TumEdit::SetColorDisabled(const QColor& colour) {
    if (colour == colorDisabled_) return;
    colorDisabled_ = colour;
    ApplyFace();
}

// While typing the text sits at the left, where the caret is expected; the
// chosen alignment applies only while the field is not focused.
void TumEdit::ApplyFace() {
    const Qt::Alignment wanted = focused_ ? ToQt(TAlignment::taLeftJustify) : ToQt(alignment_);
    if (alignment() != wanted) setAlignment(wanted);
    QPalette p = palette();
    if (p.color(QPalette::Disabled, QPalette::Base) != colorDisabled_) {
        p.setColor(QPalette::Disabled, QPalette::Base, colorDisabled_);
        setPalette(p);
    }
    update();
}

void TumEdit::focusInEvent(QFocusEvent* event) {
    focused_ = true;
    ApplyFace();
    QLineEdit::focusInEvent(event);
}

void TumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu of the field takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason) return;
    focused_ = false;
    ApplyFace();
}

void TumEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) update();
}

// ---- TumNumberEdit ----------------------------------------------------------

TumNumberEdit::TumNumberEdit(QWidget* parent) : TumEdit(parent) {
    allowed_ = AllowedFor(kind_);
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::textChanged, this, &TumNumberEdit::ChangeCheck);
}

void TumNumberEdit::SetKind(TumNumberEditKind kind) {
    // No reformatting: the text stays in the old notation until it changes.
    kind_ = kind;
    allowed_ = AllowedFor(kind);
}

void TumNumberEdit::SetMaxValue(std::int32_t value) {
    maxValue_ = value;
    if (maxValue_ != 0 && maxValue_ < value_) SetValue(maxValue_);
}

void TumNumberEdit::SetValue(std::int32_t value) {
    if (value < 0)
        value = 0;
    else if (maxValue_ != 0 && value > maxValue_)
        value = maxValue_;
    value_ = value;
    // An unchanged text raises no change and so no OnChange.
    setText(ValueText(value, kind_));
}

QString TumNumberEdit::ValueText(std::int32_t value, TumNumberEditKind kind) {
    if (kind == TumNumberEditKind::neDec) return QString::number(value);
    const auto bits = static_cast<std::uint32_t>(value);
    QString digits = kind == TumNumberEditKind::neHex
                         ? QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper()
                         : QStringLiteral("%1").arg(bits, 32, 2, QLatin1Char('0'));
    qsizetype lead = 0;
    while (lead < digits.size() - 1 && digits[lead] == QLatin1Char('0')) ++lead;
    return digits.mid(lead);
}

bool TumNumberEdit::ReadText(const QString& text, std::int32_t& out) const {
    if (kind_ == TumNumberEditKind::neDec) {
        qsizetype i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            negative = text[i] == QLatin1Char('-');
            ++i;
        }
        if (i == text.size()) return false;
        std::int64_t v = 0;
        for (; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            v = v * 10 + (c - u'0');
            if (v > 2147483648LL) return false;
        }
        if (negative) v = -v;
        if (v > 2147483647LL) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    // Hexadecimal and binary wrap around in 32 bits. A pasted character that
    // is not a digit of the notation makes the text unreadable: "G" must not
    // pass as 16, nor "12" as binary 2.
    for (QChar ch : text)
        if (!allowed_.contains(ch)) return false;
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const std::uint32_t c = text[i].toUpper().unicode();
        if (kind_ == TumNumberEditKind::neHex) {
            sum += (c <= u'9' ? c - 48u : c - 55u) * weight;
            weight *= 16u;
        } else {
            if (c == u'1') sum += weight;
            weight *= 2u;
        }
    }
    out = static_cast<std::int32_t>(sum);
    return true;
}

void TumNumberEdit::ChangeCheck() {
    const QString current = text();
    if (current.isEmpty()) {
        value_ = 0;
    } else {
        std::int32_t v = 0;
        bool accept = ReadText(current, v);  // unreadable text is rejected
        if (accept && maxValue_ != 0) {
            const QString m = ValueText(maxValue_, kind_);
            const QString t = kind_ == TumNumberEditKind::neHex ? current.toUpper() : current;
            if (v > maxValue_ || v < 0 || t.size() > m.size() || (t.size() == m.size() && t > m)) accept = false;
        }
        if (accept) {
            value_ = v;
            lastGoodText_ = current;
        } else {
            // Putting the text back is itself a change and raises its own OnChange.
            setText(lastGoodText_);
            setCursorPosition(static_cast<int>(qMin<qsizetype>(lastCaret_, text().size())));
        }
    }
    emit OnChange(this);
}

void TumNumberEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const bool backspace = key == Qt::Key_Backspace;
    const bool navigation = key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter ||
                            key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool character =
        backspace || (!navigation && (!event->text().isEmpty() || (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)));
    if (!character) {
        // Keys without a character (Delete, arrows, Shift+Insert) edit freely;
        // the change check still guards the result.
        QLineEdit::keyPressEvent(event);
        return;
    }
    lastGoodText_ = text();
    lastCaret_ = hasSelectedText() ? selectionStart() : cursorPosition();
    if (ctrl) {
        // Control characters, the clipboard shortcuts among them, are dropped.
        event->accept();
        return;
    }
    const QString t = event->text();
    if (backspace || (t.size() == 1 && allowed_.contains(t[0]))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}
