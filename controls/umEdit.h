// The program's own edit controls: TumEdit shows its text aligned as asked
// while unfocused (left while typing); TumNumberEdit holds one integer in
// decimal, hexadecimal or binary and never lets its text leave 0..MaxValue.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <cstdint>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TumNumberEditKind { neDec, neHex, neBin };

class TumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TumEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    QColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(const QColor& colour);
    bool Focused() const { return focused_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyFace();

    QColor colorDisabled_;
    bool focused_ = false;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

class TumNumberEdit : public TumEdit {
    Q_OBJECT
public:
    explicit TumNumberEdit(QWidget* parent = nullptr);

    TumNumberEditKind Kind() const { return kind_; }
    void SetKind(TumNumberEditKind kind);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t value);
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t value);
    const QString& AllowedChars() const { return allowed_; }

    // The text of `value` in the notation of `kind` (hexadecimal and binary
    // without leading zeros, upper case).
    static QString ValueText(std::int32_t value, TumNumberEditKind kind);

signals:
    // Raised after every change check, with the control as sender.
    void OnChange(QObject* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChangeCheck();
    bool ReadText(const QString& text, std::int32_t& out) const;

    TumNumberEditKind kind_ = TumNumberEditKind::neDec;
    std::int32_t value_ = 0;
    std::int32_t maxValue_ = 0;
    QString allowed_;
    QString lastGoodText_;
    int lastCaret_ = 0;
};
