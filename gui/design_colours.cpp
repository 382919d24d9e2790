/*
 * A design text colour or window shade is kept as a dynamic property on the widget, and one shared
 * event filter recomputes the widget's WindowText or Window role from its parent's palette on
 * every palette change. The property must be set before Follow, since Follow applies it at once.
 * On a dark palette a text colour is swapped for a readable shade from the contrast search, cached
 * per pair of design and background colours; on a light palette the design colour is used as it
 * is.
 */
#include "gui/design_colours.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <map>
#include <utility>

#include "colour/contrast.h"

namespace pm::gui {

namespace {

constexpr char kTextProperty[] = "pmDesignText";
constexpr char kShadeProperty[] = "pmWindowShade";

pm::css::Rgb8 Rgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QPalette ParentPalette(const QWidget* w) {
    // A widget without a parent is measured against its own palette.
    return w->parentWidget() != nullptr ? w->parentWidget()->palette() : w->palette();
}

void SetRole(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    // setPalette sends w a PaletteChange, which runs Apply again; this equality check makes that
    // second pass change nothing, so it does not repeat.
    if (w->palette().color(role) == colour) return;  // also ends the change event this causes
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void Apply(QWidget* w) {
    const QPalette parent = ParentPalette(w);
    const QVariant shade = w->property(kShadeProperty);
    // The factor works as in QColor::darker: 100 leaves the colour as it is, 200 halves its
    // brightness.
    if (shade.isValid()) SetRole(w, QPalette::Window, parent.color(QPalette::Window).darker(shade.toInt()));
    const QVariant text = w->property(kTextProperty);
    if (text.isValid())
        SetRole(w, QPalette::WindowText, ShownTextColour(text.value<QColor>(), parent, parent.color(QPalette::Window)));
}

// A palette change reaches a widget after its parent's, so each widget finds
// its parent's new colours.
class PaletteFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && watched->isWidgetType()) Apply(static_cast<QWidget*>(watched));
        return false;
    }
};

void Follow(QWidget* w) {
    // A single follower, created on the first call and never deleted, serves every widget.
    static auto* follower = new PaletteFollower;
    w->installEventFilter(follower);
    Apply(w);
}

}  // namespace

bool IsDark(const QPalette& palette) {
    // A palette is dark when its window is less luminous than its text: white window with black
    // text is light, the reverse is dark.
    return pm::contrast::Luminance(Rgb(palette.color(QPalette::Window))) <
           pm::contrast::Luminance(Rgb(palette.color(QPalette::WindowText)));
}

QColor ShownTextColour(const QColor& design, const QPalette& palette, const QColor& background) {
    if (!IsDark(palette)) return design;
    // The search takes a while; there are few pairs.
    static std::map<std::pair<QRgb, QRgb>, QRgb> shades;
    const auto key = std::make_pair(design.rgb(), background.rgb());
    auto it = shades.find(key);
    if (it == shades.end()) {
        const pm::css::Rgb8 s = pm::contrast::ReadableShade(Rgb(design), Rgb(background));
        it = shades.emplace(key, qRgb(s.r, s.g, s.b)).first;
    }
    return QColor(it->second);
}

void SetDesignTextColour(QWidget* w, const QColor& design) {
    w->setProperty(kTextProperty, design);
    Follow(w);
}

// Gives an invalid QColor when no design colour was set.
QColor DesignTextColour(const QWidget* w) { return w->property(kTextProperty).value<QColor>(); }

void SetWindowShade(QWidget* w, int factor) {
    w->setProperty(kShadeProperty, factor);
    Follow(w);
}

}  // namespace pm::gui
