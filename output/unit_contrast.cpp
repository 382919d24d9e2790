/*
 * A tool window that checks the current colour, used as text, against a chosen background. It
 * shows a contrast ratio with AA and AAA verdicts, a suggested replacement, an APCA Lc value with
 * the levels reached and missed, and the pair as seen with four colour-vision deficiencies. Every
 * way of choosing a background (last pick, custom colour list, pasted text, the background field)
 * goes through SetBackground, which refreshes everything through FillCheck. The text colour is
 * never held here: it is read from the main window each time, and typing it sends the change back
 * through UseRgb. listed_ keeps the records behind the combo rows, and FillList reloads both on
 * each show and activation.
 */
#include "output/unit_contrast.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <exception>
#include <string>

#include "colour/apca.h"
#include "colour/colour_input.h"
#include "colour/contrast.h"
#include "colour/vision.h"
#include "controls/qt_shape.h"
#include "controls/qt_widgets.h"
#include "gui/app_paths.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/windows.h"
#include "picker/pick_history.h"
#include "prefs/message_texts.h"
#include "store/palette.h"

using pm::gui::ToQ;

namespace {

// Row order matches the passes array in FillCheck: AA normal, AA large, AAA normal, AAA large; the
// columns are the caption and verdict object names.
constexpr const char* kVerdictNames[4][2] = {
    {"CT_AaNormal_Label", "CT_AaNormal"},
    {"CT_AaLarge_Label", "CT_AaLarge"},
    {"CT_AaaNormal_Label", "CT_AaaNormal"},
    {"CT_AaaLarge_Label", "CT_AaaLarge"},
};
// English captions in the same row order as kVerdictNames.
constexpr const char* kVerdictEnglish[4] = {"AA normal text:", "AA large text:", "AAA normal text:", "AAA large text:"};
// Parallel to vision::kTypes.
constexpr const char* kVisionNames[4][3] = {
    {"CT_Protan_Label", "CT_Protan_Sample", "CT_Protan"},
    {"CT_Deutan_Label", "CT_Deutan_Sample", "CT_Deutan"},
    {"CT_Tritan_Label", "CT_Tritan_Sample", "CT_Tritan"},
    {"CT_Achroma_Label", "CT_Achroma_Sample", "CT_Achroma"},
};
// English captions in the same order as kVisionNames.
constexpr const char* kVisionEnglish[4] = {"Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia"};

// "Lc 60, 45, 30, 15": levels written the same in every language.
QString Levels(const std::vector<int>& levels) {
    QString s = QStringLiteral("Lc ");
    // For example, {60, 45} gives "Lc 60, 45"; an empty list gives just "Lc ".
    for (std::size_t i = 0; i < levels.size(); ++i)
        s += (i ? QStringLiteral(", ") : QString()) + QString::number(levels[i]);
    return s;
}

QColor ToColour(pm::css::Rgb8 c) { return QColor(c.r, c.g, c.b); }

// Looks up a message by key in the program's message texts.
QString Message(std::string_view key) { return ToQ(pm::MessageTexts().Get(key)); }

// Read-only unless editable is set; the text and background fields are the only editable ones.
QLineEdit* ValueField(QWidget* parent, const char* name, const QRect& place, bool editable = false) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(!editable);
    field->setGeometry(place);
    return field;
}

TShape* Swatch(QWidget* parent, const char* name, const QRect& place) {
    auto* shape = new TShape(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(place);
    shape->SetPenColor(Qt::black);
    return shape;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

// The pixmap is filled transparent first, and the 15 by 11 rectangle with its pen stays inside the
// 16 by 12 pixels, so each icon shows a whole outline.
QIcon SwatchIcon(pm::css::Rgb8 c) {
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(ToColour(c));
    painter.drawRect(0, 0, 15, 11);
    painter.end();
    return QIcon(pixmap);
}

// Used by FillList to tell whether the previously chosen row still holds the same record after a
// reload.
bool SameRecord(const pm::store::ColourRecord& a, const pm::store::ColourRecord& b) {
    return a.id == b.id && a.name == b.name && a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

Tpmx_contrast::Tpmx_contrast(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    setObjectName(QStringLiteral("pmx_contrast"));
    // Replaces the flags given to the base constructor with a fuller set that keeps only a title
    // and close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Contrast"));
    setFont(pm::gui::ProgramFont());
    setFixedSize(628, 494);

    using pm::gui::PlainLabel;
    CT_Text_Label = PlainLabel(this, "CT_Text_Label", QStringLiteral("Text color:"), QRect(8, 8, 108, 22));
    CT_Text_Shape = Swatch(this, "CT_Text_Shape", QRect(120, 8, 22, 22));
    // Either colour of the pair can be typed or pasted here.
    CT_Text = ValueField(this, "CT_Text", QRect(148, 8, 100, 22), true);
    CT_Back_Label = PlainLabel(this, "CT_Back_Label", QStringLiteral("Background:"), QRect(8, 36, 108, 22));
    CT_Back_Shape = Swatch(this, "CT_Back_Shape", QRect(120, 36, 22, 22));
    CT_Back = ValueField(this, "CT_Back", QRect(148, 36, 100, 22), true);
    CT_Picked = Button(this, "CT_Picked", QStringLiteral("Last Picked Color"), QRect(120, 64, 252, 24));
    CT_List_Label = PlainLabel(this, "CT_List_Label", QStringLiteral("Custom color:"), QRect(8, 94, 108, 24));
    CT_List = new QComboBox(this);
    CT_List->setObjectName(QStringLiteral("CT_List"));
    CT_List->setGeometry(120, 94, 252, 24);
    CT_Paste_Label = PlainLabel(this, "CT_Paste_Label", QStringLiteral("Any color text:"), QRect(8, 124, 108, 24));
    CT_Paste = new QLineEdit(this);
    CT_Paste->setObjectName(QStringLiteral("CT_Paste"));
    CT_Paste->setGeometry(120, 124, 186, 24);
    // Short enough to be read whole in the field.
    CT_Paste->setPlaceholderText(QStringLiteral("#fafafa, ivory, oklch(…)"));
    CT_Use = Button(this, "CT_Use", QStringLiteral("Use"), QRect(312, 124, 60, 24));
    CT_Status = PlainLabel(this, "CT_Status", QString(), QRect(8, 152, 364, 32), Qt::AlignLeft | Qt::AlignTop);
    CT_Status->setWordWrap(true);

    CT_Sample = new QFrame(this);
    CT_Sample->setObjectName(QStringLiteral("CT_Sample"));
    CT_Sample->setGeometry(8, 188, 364, 84);
    CT_Sample->setFrameShape(QFrame::Box);
    CT_Sample->setAutoFillBackground(true);
    // Normal text is anything below the large size; large text is 18 points.
    CT_Normal =
        PlainLabel(CT_Sample, "CT_Normal", QStringLiteral("Normal text looks like this."), QRect(8, 6, 348, 26));
    QFont normal = font();
    // 16 pixels is 12 points, and the 24 pixels below are 18 points, at 96 pixels per inch.
    normal.setPixelSize(16);
    CT_Normal->setFont(normal);
    CT_Large = PlainLabel(CT_Sample, "CT_Large", QStringLiteral("Large text looks like this."), QRect(8, 36, 348, 40));
    QFont large = font();
    large.setPixelSize(24);
    CT_Large->setFont(large);

    CT_Ratio_Label = PlainLabel(this, "CT_Ratio_Label", QStringLiteral("Contrast ratio:"), QRect(8, 282, 150, 22));
    CT_Ratio = PlainLabel(this, "CT_Ratio", QString(), QRect(160, 282, 212, 22));
    QFont bold = font();
    bold.setBold(true);
    CT_Ratio->setFont(bold);
    for (int i = 0; i < 4; ++i) {
        // Rows at 306, 328, 350 and 372, which ends before the suggestion row at 400.
        const int y = 306 + i * 22;
        CT_Verdict_Labels[i] =
            PlainLabel(this, kVerdictNames[i][0], QLatin1String(kVerdictEnglish[i]), QRect(8, y, 150, 22));
        CT_Verdicts[i] = PlainLabel(this, kVerdictNames[i][1], QString(), QRect(160, y, 212, 22));
    }
    CT_Suggest_Label = PlainLabel(this, "CT_Suggest_Label", QStringLiteral("Suggestion:"), QRect(8, 400, 150, 22));
    CT_Suggest_Shape = Swatch(this, "CT_Suggest_Shape", QRect(160, 400, 22, 22));
    CT_Suggest = PlainLabel(this, "CT_Suggest", QString(), QRect(188, 400, 184, 22));
    CT_Suggest_Use = Button(this, "CT_Suggest_Use", QStringLiteral("Use Suggestion"), QRect(160, 428, 212, 26));
    CT_Close = Button(this, "CT_Close", QStringLiteral("Close"), QRect(296, 462, 76, 26));

    // The right column: APCA, then the pair as others see it.
    CT_Apca_Label = PlainLabel(this, "CT_Apca_Label", QStringLiteral("APCA contrast:"), QRect(392, 8, 228, 22));
    CT_Apca = PlainLabel(this, "CT_Apca", QString(), QRect(392, 30, 228, 22));
    CT_Apca->setFont(bold);
    CT_Apca_Pass = PlainLabel(this, "CT_Apca_Pass", QString(), QRect(392, 52, 228, 22));
    CT_Apca_Fail = PlainLabel(this, "CT_Apca_Fail", QString(), QRect(392, 74, 228, 22));
    CT_Vision_Title =
        PlainLabel(this, "CT_Vision_Title", QStringLiteral("As people with a color-vision deficiency see it:"),
                   QRect(392, 110, 228, 36), Qt::AlignLeft | Qt::AlignTop);
    CT_Vision_Title->setWordWrap(true);
    QFont sampleFont = font();
    sampleFont.setPixelSize(16);
    for (std::size_t i = 0; i < CT_Vision_Labels.size(); ++i) {
        // Rows every 60 pixels from 150: 150, 210, 270 and 330, with each sample 22 pixels below
        // its caption.
        const int y = 150 + static_cast<int>(i) * 60;
        CT_Vision_Labels[i] =
            PlainLabel(this, kVisionNames[i][0], QLatin1String(kVisionEnglish[i]), QRect(392, y, 228, 20));
        CT_Vision_Samples[i] =
            PlainLabel(this, kVisionNames[i][1], QStringLiteral("Aa"), QRect(392, y + 22, 64, 32), Qt::AlignCenter);
        CT_Vision_Samples[i]->setAutoFillBackground(true);
        CT_Vision_Samples[i]->setFrameShape(QFrame::Box);
        CT_Vision_Samples[i]->setFont(sampleFont);
        CT_Vision_Ratios[i] = PlainLabel(this, kVisionNames[i][2], QString(), QRect(464, y + 22, 156, 32));
    }
    // Moves the Close button from its first place to the foot of the right column.
    CT_Close->move(544, 462);

    CT_Text_Label->setBuddy(CT_Text);
    CT_Back_Label->setBuddy(CT_Back);
    CT_List_Label->setBuddy(CT_List);
    CT_Paste_Label->setBuddy(CT_Paste);

    connect(CT_Picked, &QPushButton::clicked, this, &Tpmx_contrast::CT_PickedClick);
    // activated fires only on a user's choice, never when FillList sets the index, so reloading
    // never changes the background.
    connect(CT_List, qOverload<int>(&QComboBox::activated), this, &Tpmx_contrast::CT_ListChange);
    connect(CT_Use, &QPushButton::clicked, this, &Tpmx_contrast::CT_UseClick);
    // Enter in the paste field does the same as the Use button.
    connect(CT_Paste, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_UseClick);
    // Which colour of the pair each control sets.
    for (QWidget* sets : {static_cast<QWidget*>(CT_Picked), static_cast<QWidget*>(CT_List),
                          static_cast<QWidget*>(CT_Paste), static_cast<QWidget*>(CT_Use)})
        sets->setToolTip(QStringLiteral("Sets the background"));
    CT_Text->setToolTip(QStringLiteral("The current color: type or paste any color, then press Enter"));
    CT_Back->setToolTip(QStringLiteral("Type or paste any color, then press Enter"));
    connect(CT_Text, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_TextEntered);
    connect(CT_Back, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_BackEntered);
    connect(CT_Suggest_Use, &QPushButton::clicked, this, &Tpmx_contrast::CT_Suggest_UseClick);
    connect(CT_Close, &QPushButton::clicked, this, &Tpmx_contrast::CT_CloseClick);
    setTabOrder(CT_Text, CT_Back);
    setTabOrder(CT_Back, CT_Picked);
    setTabOrder(CT_Picked, CT_List);
    setTabOrder(CT_List, CT_Paste);
    setTabOrder(CT_Paste, CT_Use);
    setTabOrder(CT_Use, CT_Suggest_Use);
    setTabOrder(CT_Suggest_Use, CT_Close);
}

// Refreshes the list and the check before the base show event, so the window never opens with
// stale values.
void Tpmx_contrast::showEvent(QShowEvent* event) {
    follower_.Follow(this, [this] { FillCheck(); });
    FillList();
    FillCheck();
    QWidget::showEvent(event);
}

bool Tpmx_contrast::event(QEvent* event) {
    // The store may have changed while another window was in front.
    if (event->type() == QEvent::WindowActivate) FillList();
    return QWidget::event(event);
}

// Only a hidden window is centred, so one already open keeps its place; raising and activating
// happen either way.
void Tpmx_contrast::ShowBeside() {
    if (!isVisible()) {
        pm::gui::CentreOnMainWindow(this);
        show();
    }
    raise();
    activateWindow();
}

void Tpmx_contrast::FillCheck() {
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    if (!main || !isVisible()) return;  // a hidden window catches up when shown
    // The text colour is taken fresh from the main window's conversion lists on every refresh.
    const pm::css::Rgb8 text = pm::Rgb8Of(main->Conversions());
    CT_Text->setText(ToQ(pm::css::HexOf(text)));
    CT_Text_Shape->SetBrushColor(ToColour(text));
    CT_Back->setText(ToQ(pm::css::HexOf(background_)));
    CT_Back_Shape->SetBrushColor(ToColour(background_));

    QPalette sample = CT_Sample->palette();
    sample.setColor(QPalette::Window, ToColour(background_));
    sample.setColor(QPalette::WindowText, ToColour(text));
    CT_Sample->setPalette(sample);
    for (QLabel* label : {CT_Normal, CT_Large}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ToColour(text));
        label->setPalette(p);
    }

    const double ratio = pm::contrast::Ratio(text, background_);
    CT_Ratio->setText(ToQ(pm::contrast::RatioText(ratio)));
    const pm::contrast::Verdicts v = pm::contrast::VerdictsOf(ratio);
    const bool passes[4] = {v.aa_normal, v.aa_large, v.aaa_normal, v.aaa_large};
    // The check mark or cross is fixed, and only the words pass and fail come from the message
    // texts.
    for (std::size_t i = 0; i < CT_Verdicts.size(); ++i)
        CT_Verdicts[i]->setText(passes[i] ? QStringLiteral("\u2713 ") + Message(pm::kPassKey)
                                          : QStringLiteral("\u2717 ") + Message(pm::kFailKey));

    // When there is no suggestion, the swatch is hidden and a message stands in for the value.
    suggestion_ = pm::contrast::Suggest(text, background_);
    CT_Suggest_Shape->setVisible(suggestion_.has_value());
    if (suggestion_) {
        CT_Suggest->setText(ToQ(pm::css::HexOf(*suggestion_)));
        CT_Suggest_Shape->SetBrushColor(ToColour(*suggestion_));
    } else {
        CT_Suggest->setText(Message(pm::kNoSuggestionKey));
    }
    // Only a colour that differs from the current one is worth a click.
    CT_Suggest_Use->setEnabled(suggestion_.has_value() && *suggestion_ != text);

    const double lc = pm::contrast::Apca(text, background_);
    CT_Apca->setText(QStringLiteral("Lc ") + ToQ(pm::contrast::ApcaText(lc)));
    const std::vector<int> reached = pm::contrast::ApcaLevelsReached(lc);
    // missed is taken as the front of kApcaLevels, which holds when reached is its trailing part.
    // For example, with levels 60, 45, 30, 15 and reached 30, 15, missed is 60, 45.
    const std::vector<int> missed(pm::contrast::kApcaLevels.begin(),
                                  pm::contrast::kApcaLevels.end() - static_cast<long>(reached.size()));
    CT_Apca_Pass->setText(reached.empty() ? QString() : QStringLiteral("\u2713 ") + Levels(reached));
    CT_Apca_Fail->setText(missed.empty() ? QString() : QStringLiteral("\u2717 ") + Levels(missed));

    // Both colours are simulated for each deficiency and the ratio is worked out again; only the
    // AA normal-text verdict is shown per row.
    for (std::size_t i = 0; i < pm::vision::kTypes.size(); ++i) {
        const pm::css::Rgb8 seenText = pm::vision::Simulate(text, pm::vision::kTypes[i]);
        const pm::css::Rgb8 seenBack = pm::vision::Simulate(background_, pm::vision::kTypes[i]);
        QPalette p = CT_Vision_Samples[i]->palette();
        p.setColor(QPalette::Window, ToColour(seenBack));
        p.setColor(QPalette::WindowText, ToColour(seenText));
        CT_Vision_Samples[i]->setPalette(p);
        const double seenRatio = pm::contrast::Ratio(seenText, seenBack);
        const bool aa = pm::contrast::VerdictsOf(seenRatio).aa_normal;
        CT_Vision_Ratios[i]->setText(ToQ(pm::contrast::RatioText(seenRatio)) + QStringLiteral("   ") +
                                     (aa ? QStringLiteral("\u2713 AA") : QStringLiteral("\u2717 AA")));
    }
}

// A failed load shows its message in the status line and leaves the list empty instead of raising.
void Tpmx_contrast::FillList() {
    std::vector<pm::store::ColourRecord> records;
    try {
        if (!pm::StoresNotMadeYet(pm::gui::AppFolders())) records = pm::store::LoadColours(pm::gui::Stores());
    } catch (const std::exception& e) {
        ShowStatus(ToQ(e.what()));
    }
    const int before = CT_List->currentIndex();
    // The old row stays chosen only when the same index still holds a record equal to the one
    // listed before; otherwise nothing is chosen.
    const bool keep = before >= 0 && static_cast<std::size_t>(before) < records.size() &&
                      static_cast<std::size_t>(before) < listed_.size() &&
                      SameRecord(records[static_cast<std::size_t>(before)], listed_[static_cast<std::size_t>(before)]);
    // Kept quiet during clear and refill as well, so none of these changes reach any slot.
    const QSignalBlocker quiet(CT_List);
    CT_List->clear();
    for (const auto& record : records) {
        const pm::css::Rgb8 c = pm::palette::ColourOf(record);
        // A colour without a name is listed by its value.
        CT_List->addItem(SwatchIcon(c), ToQ(record.name.empty() ? pm::css::HexOf(c) : record.name));
    }
    listed_ = std::move(records);
    // Set after listed_ is replaced, so the chosen row and its record stay in step.
    CT_List->setCurrentIndex(keep ? before : -1);
}

// Clears any earlier error from the status line, then redraws every result for the new pair.
void Tpmx_contrast::SetBackground(pm::css::Rgb8 colour) {
    background_ = colour;
    ShowStatus(QString());
    FillCheck();
}

void Tpmx_contrast::ShowStatus(const QString& text) { CT_Status->setText(text); }

void Tpmx_contrast::CT_PickedClick() {
    try {
        // An empty pick history gives a status message; a failed read of the history file is shown
        // as an error.
        const auto last = pm::LastPick(pm::PickHistoryFile(pm::gui::SettingsFile()));
        if (!last) {
            ShowStatus(Message(pm::kNoPickKey));
            return;
        }
        SetBackground(*last);
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_contrast::CT_ListChange(int index) {
    // Guards against an index outside listed_, such as -1 for no choice.
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) return;
    SetBackground(pm::palette::ColourOf(listed_[static_cast<std::size_t>(index)]));
}

std::optional<pm::css::Rgb8> Tpmx_contrast::ReadColour(const QLineEdit* field) {
    pm::css::Rgb8 c;
    std::string reason;
    // On failure, the status line shows a fixed caption followed by the parser's reason, and the
    // caller gets nothing.
    if (!pm::css::ParseLenient(pm::gui::FromQ(field->text()), c, &reason)) {
        ShowStatus(Message("dialog-30") + QStringLiteral(": ") + ToQ(reason));
        return std::nullopt;
    }
    return c;
}

void Tpmx_contrast::CT_UseClick() {
    if (const auto c = ReadColour(CT_Paste)) SetBackground(*c);
}

void Tpmx_contrast::CT_BackEntered() {
    if (const auto c = ReadColour(CT_Back)) SetBackground(*c);
}

void Tpmx_contrast::CT_TextEntered() {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    // The field is parsed first, so a bad entry is reported even when there is no main window.
    const auto c = ReadColour(CT_Text);
    if (!main || !c) return;
    ShowStatus(QString());
    // The text colour is the current colour: it changes through the main window.
    try {
        main->UseRgb(c->r, c->g, c->b);
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_contrast::CT_Suggest_UseClick() {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    // Without a suggestion, nothing is sent; the button is also disabled in FillCheck for that
    // case.
    if (!main || !suggestion_) return;
    try {
        main->UseRgb(suggestion_->r, suggestion_->g, suggestion_->b);
    } catch (const std::exception& e) {
        pm::gui::ShowError(this, ToQ(e.what()));
    }
}

void Tpmx_contrast::CT_CloseClick() { close(); }
