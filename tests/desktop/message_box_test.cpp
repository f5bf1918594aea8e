/*
 * Tests the desktop's message box through a real QMessageBox. answerBox sets a zero-delay timer
 * before it opens the box. The timer then runs inside the box's own modal loop, writes down what
 * the box shows and answers it by a button or by Escape. The style number chooses the buttons and
 * the icon, and the tests check which answer constant each press gives back.
 */
#include "desktop/qt_desktop.h"
#include "desktop/qt_message_box.h"

#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using desktop::answer::Cancel;
using desktop::answer::No;
using desktop::answer::Ok;
using desktop::answer::Yes;

// The timer fills these fields; if no box is found they keep their defaults.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the box through the desktop and, once it is open, records it and lets
// `act` answer it as the user would.
int answerBox(const QString& text, int style, const QString& title, SeenBox& seen,
              std::function<void(QMessageBox&)> act) {
    // A zero-delay timer fires only once an event loop turns, and here that is the loop of the
    // modal box that messageBox opens, so the lambda finds the box already shown.
    QTimer::singleShot(0, [&seen, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If no modal box is active, nothing is recorded or pressed.
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // Only an existing default button is mapped back to its standard button; otherwise
        // NoButton stays.
        if (box->defaultButton()) seen.defaultButton = box->standardButton(box->defaultButton());
        act(*box);
    });
    desktop::QtDesktop desk;
    return desk.messageBox(text, style, title);
}

std::function<void(QMessageBox&)> press(QMessageBox::StandardButton which) {
    // The button must be one that the style shows, because the lambda clicks whatever
    // button(which) returns.
    return [which](QMessageBox& box) { box.button(which)->click(); };
}

std::function<void(QMessageBox&)> pressEscape() {
    return [](QMessageBox& box) {
        // Escape goes straight to the box, as when a user closes it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&box, &esc);
    };
}

TEST(MessageBox, StyleGivesButtonsIconAndAnswers) {
    struct Case {
        int style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton pressed;
        int expected;
    };
    // A style is a sum: its low part picks the buttons (0 Ok, 1 Ok/Cancel, 3 Yes/No/Cancel, 4
    // Yes/No) and 16, 32, 48 or 64 picks the icon; for example, 3+48 shows Yes/No/Cancel with a
    // warning, and pressing No returns No.
    const Case cases[] = {
        {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Ok},
        {1 + 32, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question, QMessageBox::Cancel, Cancel},
        {3 + 48, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::No, No},
        {4 + 16, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::Yes, Yes},
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, Ok},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        EXPECT_EQ(answerBox("Text", c.style, "Title", seen, press(c.pressed)), c.expected) << c.style;
        EXPECT_EQ(seen.buttons, c.buttons) << c.style;
        EXPECT_EQ(seen.icon, c.icon) << c.style;
        EXPECT_EQ(seen.title, "Title");
    }
}

TEST(MessageBox, ClosingAnswersCancelOrNoWhereThereIsNoCancel) {
    SeenBox seen;
    // Escape answers Cancel where there is a Cancel button (styles 3 and 1), No for Yes/No (style
    // 4), and Ok for a lone Ok.
    EXPECT_EQ(answerBox("?", 3, "T", seen, pressEscape()), Cancel);
    EXPECT_EQ(answerBox("?", 1, "T", seen, pressEscape()), Cancel);
    EXPECT_EQ(answerBox("?", 4, "T", seen, pressEscape()), No);
    EXPECT_EQ(answerBox("!", 0, "T", seen, pressEscape()), Ok);
}

TEST(MessageBox, FirstButtonIsTheDefault) {
    SeenBox seen;
    // 51 is 3 + 48, and Yes, the first of Yes/No/Cancel, is the default.
    answerBox("?", 51, "T", seen, press(QMessageBox::Cancel));
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
}

TEST(MessageBox, CarriageReturnsBreakLinesAndAnEmptyTitleIsTheProgramsName) {
    const QString saved = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Kelvora");
    SeenBox seen;
    const QString text = QString("Do you want to run ?") + QChar(13) + QChar(13) + "Note: click on the button '<<'.";
    answerBox(text, 51, "", seen, press(QMessageBox::Cancel));
    // The name is put back before the checks, so a failed expectation cannot leave it changed for
    // later tests.
    QCoreApplication::setApplicationName(saved);

    EXPECT_EQ(seen.title, "Kelvora");
    EXPECT_EQ(seen.text, "Do you want to run ?\n\nNote: click on the button '<<'.");
    // "\r\n" and a lone "\r" each become one "\n".
    EXPECT_EQ(desktop::MessageBoxText("a\r\nb\rc"), "a\nb\nc");
}

}  // namespace
