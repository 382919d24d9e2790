/*
 * A tool window that measures how a text colour reads on a background. The text colour is taken
 * from the main window's conversions each time. The background lives in background_ and is set
 * through SetBackground from the last pick, the stored colour list, the paste field or the
 * background field. SetBackground clears the status and calls FillCheck, which rebuilds every view
 * from the pair: fields and swatches, a sample, the WCAG ratio with four verdicts, a suggested
 * colour, APCA levels, and the pair under four simulated kinds of colour vision. A colour typed
 * for the text, or the suggestion, goes back to the main window through UseRgb.
 */
#include "colour/unit_contrast.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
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
#include "gui/guarded.h"
#include "gui/main_window.h"
#include "gui/qt_font.h"
#include "gui/qt_text.h"
#include "gui/seams.h"
#include "gui/window_texts.h"
#include "gui/windows.h"
#include "picker/pick_history.h"
#include "prefs/message_texts.h"
#include "store/palette.h"

using pm::gui::ToQ;

namespace {

// Object names of the label and the value of each verdict row, in the order AA normal, AA large,
// AAA normal, AAA large. FillCheck's passes array follows the same order.
constexpr const char* kVerdictNames[4][2] = {
    {"CT_AaNormal_Label", "CT_AaNormal"},
    {"CT_AaLarge_Label", "CT_AaLarge"},
    {"CT_AaaNormal_Label", "CT_AaaNormal"},
    {"CT_AaaLarge_Label", "CT_AaaLarge"},
};
// Parallel to vision::kTypes.
constexpr const char* kVisionNames[4][3] = {
    {"CT_Protan_Label", "CT_Protan_Sample", "CT_Protan"},
    {"CT_Deutan_Label", "CT_Deutan_Sample", "CT_Deutan"},
    {"CT_Tritan_Label", "CT_Tritan_Sample", "CT_Tritan"},
    {"CT_Achroma_Label", "CT_Achroma_Sample", "CT_Achroma"},
};

// "Lc 60, 45, 30, 15": levels written the same in every language.
QString Levels(const std::vector<int>& levels) {
    // An empty list gives only "Lc ", but FillCheck never passes an empty one.
    QString s = QStringLiteral("Lc ");
    for (std::size_t i = 0; i < levels.size(); ++i)
        s += (i ? QStringLiteral(", ") : QString()) + QString::number(levels[i]);
    return s;
}

QColor ToColour(pm::css::Rgb8 c) { return QColor(c.r, c.g, c.b); }

// The text for a key, taken from the program's message texts.
QString Message(std::string_view key) { return ToQ(pm::MessageTexts().Get(key)); }

// Read-only unless asked otherwise. Only CT_Text and CT_Back are made editable, so a colour can be
// typed into them.
QLineEdit* ValueField(QWidget* parent, const char* name, bool editable = false) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(!editable);
    return field;
}

// A square swatch of the given side with a black outline. FillCheck sets its fill.
TShape* Swatch(QWidget* parent, const char* name, int side) {
    auto* shape = new TShape(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setFixedSize(side, side);
    shape->SetPenColor(Qt::black);
    return shape;
}

QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The rectangle is one pixel short of the pixmap in each direction so that its outline stays
// inside the 16 by 12 image.
QIcon SwatchIcon(pm::css::Rgb8 c) {
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(ToColour(c));
    painter.drawRect(0, 0, 15, 11);
    // Painting must be finished before the pixmap is turned into an icon.
    painter.end();
    return QIcon(pixmap);
}

// FillList uses this to decide whether a stored record at a given index is still the one listed
// there. A change to its name, channels or id counts as a different record.
bool SameRecord(const pm::store::ColourRecord& a, const pm::store::ColourRecord& b) {
    return a.id == b.id && a.name == b.name && a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

// A tool window whose widgets are laid out in two columns: the pair and its WCAG check on the
// left, APCA and colour vision on the right.
Tpmx_contrast::Tpmx_contrast(QWidget* parent) : QWidget(parent, Qt::Tool) {
    pm::gui::CloseOnEscape(this);
    setObjectName(QStringLiteral("pmx_contrast"));
    // This replaces the flags given to the base constructor, keeping the tool type but showing
    // only a title and a close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(pm::gui::OwnWindowFont());
    // Laid out, not placed: the window grows with its font, its language and
    // the scale factor.
    const int line = fontMetrics().height();

    using pm::gui::PlainLabel;
    auto* pair = new QGridLayout;
    // Labels are created empty; ApplyTexts fills them at the end of construction.
    CT_Text_Label = PlainLabel(this, "CT_Text_Label", QString(), QRect());
    CT_Text_Shape = Swatch(this, "CT_Text_Shape", line + 8);
    // Either colour of the pair can be typed or pasted here.
    CT_Text = ValueField(this, "CT_Text", true);
    CT_Back_Label = PlainLabel(this, "CT_Back_Label", QString(), QRect());
    CT_Back_Shape = Swatch(this, "CT_Back_Shape", line + 8);
    CT_Back = ValueField(this, "CT_Back", true);
    // Sets the background to the last picked colour.
    CT_Picked = Button(this, "CT_Picked");
    CT_List_Label = PlainLabel(this, "CT_List_Label", QString(), QRect());
    CT_List = new QComboBox(this);
    CT_List->setObjectName(QStringLiteral("CT_List"));
    // The list box is at least 16 characters wide, whatever its entries.
    CT_List->setMinimumContentsLength(16);
    CT_Paste_Label = PlainLabel(this, "CT_Paste_Label", QString(), QRect());
    CT_Paste = new QLineEdit(this);
    CT_Paste->setObjectName(QStringLiteral("CT_Paste"));
    // The placeholder shows the kinds of colour text that ParseLenient is given.
    CT_Paste->setPlaceholderText(QStringLiteral("#fafafa, ivory, oklch(…)"));
    CT_Use = Button(this, "CT_Use");
    auto* paste = new QHBoxLayout;
    paste->addWidget(CT_Paste, 1);
    paste->addWidget(CT_Use);
    pair->addWidget(CT_Text_Label, 0, 0);
    pair->addWidget(CT_Text_Shape, 0, 1);
    pair->addWidget(CT_Text, 0, 2);
    pair->addWidget(CT_Back_Label, 1, 0);
    pair->addWidget(CT_Back_Shape, 1, 1);
    pair->addWidget(CT_Back, 1, 2);
    // The pick button spans the swatch and field columns below the pair.
    pair->addWidget(CT_Picked, 2, 1, 1, 2);
    pair->addWidget(CT_List_Label, 3, 0);
    pair->addWidget(CT_List, 3, 1, 1, 2);
    pair->addWidget(CT_Paste_Label, 4, 0);
    pair->addLayout(paste, 4, 1, 1, 2);
    // Only the field column takes spare width.
    pair->setColumnStretch(2, 1);
    CT_Status = PlainLabel(this, "CT_Status", QString(), QRect(), Qt::AlignLeft | Qt::AlignTop);
    CT_Status->setWordWrap(true);

    // The sample frame fills its background from its palette, so FillCheck can paint it with the
    // background colour.
    CT_Sample = new QFrame(this);
    CT_Sample->setObjectName(QStringLiteral("CT_Sample"));
    CT_Sample->setFrameShape(QFrame::Box);
    CT_Sample->setAutoFillBackground(true);
    // Normal text is anything below the large size; large text is 18 points.
    CT_Normal = PlainLabel(CT_Sample, "CT_Normal", QString(), QRect());
    QFont normal = font();
    // 24 pixels is 18 points at 96 pixels per inch. Both sizes are set in pixels, so the sample
    // does not follow the font size.
    normal.setPixelSize(16);
    CT_Normal->setFont(normal);
    CT_Large = PlainLabel(CT_Sample, "CT_Large", QString(), QRect());
    QFont large = font();
    large.setPixelSize(24);
    CT_Large->setFont(large);
    auto* sample = new QVBoxLayout(CT_Sample);
    sample->addWidget(CT_Normal);
    sample->addWidget(CT_Large);

    auto* check = new QGridLayout;
    CT_Ratio_Label = PlainLabel(this, "CT_Ratio_Label", QString(), QRect());
    CT_Ratio = PlainLabel(this, "CT_Ratio", QString(), QRect());
    QFont bold = font();
    bold.setBold(true);
    CT_Ratio->setFont(bold);
    check->addWidget(CT_Ratio_Label, 0, 0);
    check->addWidget(CT_Ratio, 0, 1, 1, 2);
    // Verdict rows 1 to 4, below the ratio row.
    for (int i = 0; i < 4; ++i) {
        CT_Verdict_Labels[i] = PlainLabel(this, kVerdictNames[i][0], QString(), QRect());
        CT_Verdicts[i] = PlainLabel(this, kVerdictNames[i][1], QString(), QRect());
        check->addWidget(CT_Verdict_Labels[i], 1 + i, 0);
        check->addWidget(CT_Verdicts[i], 1 + i, 1, 1, 2);
    }
    CT_Suggest_Label = PlainLabel(this, "CT_Suggest_Label", QString(), QRect());
    CT_Suggest_Shape = Swatch(this, "CT_Suggest_Shape", line + 8);
    CT_Suggest = PlainLabel(this, "CT_Suggest", QString(), QRect());
    CT_Suggest_Use = Button(this, "CT_Suggest_Use");
    check->addWidget(CT_Suggest_Label, 5, 0);
    check->addWidget(CT_Suggest_Shape, 5, 1);
    check->addWidget(CT_Suggest, 5, 2);
    // The button sits under the suggestion, aligned left so it does not stretch.
    check->addWidget(CT_Suggest_Use, 6, 1, 1, 2, Qt::AlignLeft);
    check->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(pair);
    left->addWidget(CT_Status);
    left->addWidget(CT_Sample);
    left->addLayout(check);
    left->addStretch(1);

    // The right column: APCA, then the pair as others see it.
    auto* right = new QVBoxLayout;
    CT_Apca_Label = PlainLabel(this, "CT_Apca_Label", QString(), QRect());
    CT_Apca = PlainLabel(this, "CT_Apca", QString(), QRect());
    CT_Apca->setFont(bold);
    CT_Apca_Pass = PlainLabel(this, "CT_Apca_Pass", QString(), QRect());
    CT_Apca_Fail = PlainLabel(this, "CT_Apca_Fail", QString(), QRect());
    CT_Vision_Title = PlainLabel(this, "CT_Vision_Title", QString(), QRect(), Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* w : {CT_Apca_Label, CT_Apca, CT_Apca_Pass, CT_Apca_Fail}) right->addWidget(w);
    right->addSpacing(line);
    right->addWidget(CT_Vision_Title);
    QFont sampleFont = font();
    sampleFont.setPixelSize(16);
    // The loop indexes kVisionNames, so these arrays must not have more than its four rows.
    for (std::size_t i = 0; i < CT_Vision_Labels.size(); ++i) {
        CT_Vision_Labels[i] = PlainLabel(this, kVisionNames[i][0], QString(), QRect());
        CT_Vision_Samples[i] = PlainLabel(this, kVisionNames[i][1], QStringLiteral("Aa"), QRect(), Qt::AlignCenter);
        CT_Vision_Samples[i]->setAutoFillBackground(true);
        CT_Vision_Samples[i]->setFrameShape(QFrame::Box);
        CT_Vision_Samples[i]->setFont(sampleFont);
        const int sampleLine = QFontMetrics(sampleFont).height();
        // Each sample is four lines wide and two lines high in its own 16-pixel font.
        CT_Vision_Samples[i]->setFixedSize(sampleLine * 4, sampleLine * 2);
        CT_Vision_Ratios[i] = PlainLabel(this, kVisionNames[i][2], QString(), QRect());
        auto* seen = new QHBoxLayout;
        seen->addWidget(CT_Vision_Samples[i]);
        seen->addWidget(CT_Vision_Ratios[i], 1);
        right->addSpacing(line / 2);
        right->addWidget(CT_Vision_Labels[i]);
        right->addLayout(seen);
    }
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    // The left column takes three parts of spare width and the right column takes two.
    columns->addLayout(left, 3);
    columns->addSpacing(line);
    columns->addLayout(right, 2);
    CT_Close = Button(this, "CT_Close");
    auto* close = new QHBoxLayout;
    close->addStretch(1);
    close->addWidget(CT_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(close);

    // Buddies let a mnemonic in a label text move the focus to its field.
    CT_Text_Label->setBuddy(CT_Text);
    CT_Back_Label->setBuddy(CT_Back);
    CT_List_Label->setBuddy(CT_List);
    CT_Paste_Label->setBuddy(CT_Paste);
    // Texts, and the hints that say which colour of the pair a control sets.
    pm::gui::ApplyTexts(this);

    connect(CT_Picked, &QPushButton::clicked, this, &Tpmx_contrast::CT_PickedClick);
    // activated fires only for a choice the user makes. FillList setting the index does not move
    // the background.
    connect(CT_List, qOverload<int>(&QComboBox::activated), this, &Tpmx_contrast::CT_ListChange);
    connect(CT_Use, &QPushButton::clicked, this, &Tpmx_contrast::CT_UseClick);
    // Pressing Return in the paste field does what the Use button does.
    connect(CT_Paste, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_UseClick);
    connect(CT_Text, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_TextEntered);
    connect(CT_Back, &QLineEdit::returnPressed, this, &Tpmx_contrast::CT_BackEntered);
    connect(CT_Suggest_Use, &QPushButton::clicked, this, &Tpmx_contrast::CT_Suggest_UseClick);
    connect(CT_Close, &QPushButton::clicked, this, &Tpmx_contrast::CT_CloseClick);
    // Tab order follows the controls from the pair down to Close.
    setTabOrder(CT_Text, CT_Back);
    setTabOrder(CT_Back, CT_Picked);
    setTabOrder(CT_Picked, CT_List);
    setTabOrder(CT_List, CT_Paste);
    setTabOrder(CT_Paste, CT_Use);
    setTabOrder(CT_Use, CT_Suggest_Use);
    setTabOrder(CT_Suggest_Use, CT_Close);
}

// FillCheck is hooked to follower_ on each show. The list and the check are then refilled, since
// FillCheck does nothing while the window is hidden.
void Tpmx_contrast::showEvent(QShowEvent* event) {
    follower_.Follow(this, [this] { FillCheck(); });
    FillList();
    FillCheck();
    QWidget::showEvent(event);
}

// Only activation reloads the list; other events pass straight to the base class.
bool Tpmx_contrast::event(QEvent* event) {
    // The store may have changed while another window was in front.
    if (event->type() == QEvent::WindowActivate) FillList();
    return QWidget::event(event);
}

void Tpmx_contrast::FillCheck() {
    const pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    // Without a main window there is no text colour, so nothing is shown.
    if (!main || !isVisible()) return;  // a hidden window catches up when shown
    // The text colour is never stored here. It is read each time from the main window's
    // conversions.
    const pm::css::Rgb8 text = pm::Rgb8Of(main->Conversions());
    CT_Text->setText(ToQ(pm::css::HexOf(text)));
    CT_Text_Shape->SetBrushColor(ToColour(text));
    CT_Back->setText(ToQ(pm::css::HexOf(background_)));
    CT_Back_Shape->SetBrushColor(ToColour(background_));

    // The frame paints the background. The two labels get the text colour explicitly so that their
    // own palettes do not keep another colour.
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
    // Same order as kVerdictNames and CT_Verdicts.
    const bool passes[4] = {v.aa_normal, v.aa_large, v.aaa_normal, v.aaa_large};
    for (std::size_t i = 0; i < CT_Verdicts.size(); ++i)
        CT_Verdicts[i]->setText(passes[i] ? QStringLiteral("\u2713 ") + Message(pm::kPassKey)
                                          : QStringLiteral("\u2717 ") + Message(pm::kFailKey));

    // The suggestion is kept for CT_Suggest_UseClick, which applies it later.
    suggestion_ = pm::contrast::Suggest(text, background_);
    // The swatch is hidden when there is no suggestion; the label then shows a message instead.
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
    // Levels are taken from the front of kApcaLevels, leaving off as many as were reached, so this
    // relies on the reached levels being its last entries. For example, with four levels and two
    // reached, the first two are listed as missed.
    const std::vector<int> missed(pm::contrast::kApcaLevels.begin(),
                                  pm::contrast::kApcaLevels.end() - static_cast<long>(reached.size()));
    CT_Apca_Pass->setText(reached.empty() ? QString() : QStringLiteral("\u2713 ") + Levels(reached));
    CT_Apca_Fail->setText(missed.empty() ? QString() : QStringLiteral("\u2717 ") + Levels(missed));

    // Both colours pass through the same simulation. The ratio is then taken between the simulated
    // pair and judged only against AA for normal text.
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

// Rebuilds the colour list from the store and keeps listed_ parallel to its entries, so an index
// in the box is an index in listed_.
void Tpmx_contrast::FillList() {
    std::vector<pm::store::ColourRecord> records;
    try {
        // Nothing is read before the stores exist. A load error goes to the status line and leaves
        // the list empty.
        if (!pm::StoresNotMadeYet(pm::gui::AppFolders())) records = pm::store::LoadColours(pm::gui::Stores());
    } catch (const std::exception& e) {
        ShowStatus(ToQ(e.what()));
    }
    const int before = CT_List->currentIndex();
    // The selection survives only when the same index still holds the same record, so a deleted or
    // reordered record leaves nothing selected rather than a wrong colour.
    const bool keep = before >= 0 && static_cast<std::size_t>(before) < records.size() &&
                      static_cast<std::size_t>(before) < listed_.size() &&
                      SameRecord(records[static_cast<std::size_t>(before)], listed_[static_cast<std::size_t>(before)]);
    // Signals from the box are held back while it is cleared and refilled.
    const QSignalBlocker quiet(CT_List);
    CT_List->clear();
    for (const auto& record : records) {
        const pm::css::Rgb8 c = pm::palette::ColourOf(record);
        // A colour without a name is listed by its value.
        CT_List->addItem(SwatchIcon(c), ToQ(record.name.empty() ? pm::css::HexOf(c) : record.name));
    }
    listed_ = std::move(records);
    // Index -1 leaves the box with no selection.
    CT_List->setCurrentIndex(keep ? before : -1);
}

// Every way of choosing a background ends here, so each clears an earlier error and refreshes the
// check.
void Tpmx_contrast::SetBackground(pm::css::Rgb8 colour) {
    background_ = colour;
    ShowStatus(QString());
    FillCheck();
}

void Tpmx_contrast::ShowStatus(const QString& text) { CT_Status->setText(text); }

void Tpmx_contrast::CT_PickedClick() {
    pm::gui::Guarded(this, [&] {
        // The most recent entry in the pick history file. When there is none, a message is shown
        // and the background stays as it was.
        const auto last = pm::LastPick(pm::PickHistoryFile(pm::gui::SettingsFile()));
        if (!last) {
            ShowStatus(Message(pm::kNoPickKey));
            return;
        }
        SetBackground(*last);
    });
}

// Ignores an index outside listed_, such as -1 from an empty box.
void Tpmx_contrast::CT_ListChange(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) return;
    SetBackground(pm::palette::ColourOf(listed_[static_cast<std::size_t>(index)]));
}

// On a text ParseLenient refuses, the status line shows a message with the parser's reason, and
// the caller gets nothing.
std::optional<pm::css::Rgb8> Tpmx_contrast::ReadColour(const QLineEdit* field) {
    pm::css::Rgb8 c;
    std::string reason;
    if (!pm::css::ParseLenient(pm::gui::FromQ(field->text()), c, &reason)) {
        ShowStatus(Message("dialog-30") + QStringLiteral(": ") + ToQ(reason));
        return std::nullopt;
    }
    return c;
}

// A bad paste leaves the background unchanged and only reports in the status line.
void Tpmx_contrast::CT_UseClick() {
    if (const auto c = ReadColour(CT_Paste)) SetBackground(*c);
}

// The background field accepts the same texts as the paste field.
void Tpmx_contrast::CT_BackEntered() {
    if (const auto c = ReadColour(CT_Back)) SetBackground(*c);
}

// The field is read before the main window is checked, so a bad text is reported even without one.
// This handler does not call FillCheck itself.
void Tpmx_contrast::CT_TextEntered() {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    const auto c = ReadColour(CT_Text);
    if (!main || !c) return;
    ShowStatus(QString());
    // The text colour is the current colour: it changes through the main window.
    pm::gui::Guarded(this, [&] { main->UseRgb(c->r, c->g, c->b); });
}

// The button is enabled only for a suggestion that differs from the text colour; it is applied
// through the main window like a typed text colour.
void Tpmx_contrast::CT_Suggest_UseClick() {
    pm::gui::MainWindowLink* main = pm::gui::MainWindow();
    if (!main || !suggestion_) return;
    pm::gui::Guarded(this, [&] { main->UseRgb(suggestion_->r, suggestion_->g, suggestion_->b); });
}

// Closing hides the window; showing it again refills the list and the check.
void Tpmx_contrast::CT_CloseClick() { close(); }
