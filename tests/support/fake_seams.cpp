/*
 * Records every message shown and answers Yes/No questions from a queue. FakeSeams installs its
 * doubles into the global seams and restores the saved set on destruction, so instances must be
 * destroyed in reverse order of creation.
 */
#include "tests/support/fake_seams.h"

namespace pm::test {

pm::gui::MsgAnswer FakeMessages::Show(QWidget*, pm::gui::MsgIcon icon, const QString& caption, const QString& text,
                                      pm::gui::MsgButtons buttons) {
    shown.append({icon, caption, text, buttons});
    // Ok-only messages consume no queued answer.
    if (buttons == pm::gui::MsgButtons::Ok) return pm::gui::MsgAnswer::Ok;
    if (answers.empty()) return fallback;
    const auto a = answers.front();
    answers.pop_front();
    return a;
}

FakeSeams::FakeSeams() : saved_(pm::gui::seams()) {
    pm::gui::seams() = {&messages, &clipboard, &colourDialog, &opener, &fileDialog};
}

FakeSeams::~FakeSeams() { pm::gui::seams() = saved_; }

}  // namespace pm::test
