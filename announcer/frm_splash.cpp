/*
 * A timed "About" box: a fixed-size dialog without title-bar buttons, with a sunken frame holding
 * a title and a release note. It closes itself three seconds after it becomes active, or at once
 * through its button or Esc. Each WindowActivate event starts the single-shot timer again, so a
 * reactivated box gets a fresh three seconds. Because closing deletes the dialog, each opening
 * builds a new one, and its timer and controls start from scratch.
 */
#include "announcer/frm_splash.h"

#include "window_common/centre_window.h"
#include "window_common/twips.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using window_common::Twips;
using window_common::TwipsToPixels;

namespace announcer {

frmSplash::frmSplash(desktop::Desktop& desk, QWidget* parent) : QDialog(parent), desk_(desk) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads: the next "About ..." starts afresh
    setWindowTitle(QString());
    // CustomizeWindowHint without any title hints leaves the frame with no close, minimise or
    // maximise buttons, so only the timer, the button or Esc can close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(TwipsToPixels(4530), TwipsToPixels(1935));

    fraMainFrame = new QFrame(this);
    fraMainFrame->setFrameShape(QFrame::Box);
    fraMainFrame->setFrameShadow(QFrame::Sunken);
    fraMainFrame->setGeometry(Twips(45, 0, 4410, 1800));

    Label1 = new QLabel(QStringLiteral("Kelvora"), fraMainFrame);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(Twips(330, 150, 3825, 735));
    Label1->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPointSizeF(32.25);
    title.setBold(true);
    title.setItalic(true);
    Label1->setFont(title);

    Label2 = new QLabel(QStringLiteral("First released: 2002"), fraMainFrame);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(Twips(180, 1350, 4140, 255));
    Label2->setAlignment(Qt::AlignCenter);
    QFont note(QStringLiteral("Comic Neue"));
    note.setPointSizeF(9);
    Label2->setFont(note);

    // The button has no caption; a click on it closes the box just as the timer does.
    Command1 = new QPushButton(fraMainFrame);
    Command1->setGeometry(Twips(2010, 1860, 1245, 405));
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);

    // Not running until the box becomes active.
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);  // three seconds, not a coarse timer's 2.85 to 3.15
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    window_common::CentreByOuterFrame(this, 0);
}

// Activation is caught here because QDialog has no activate handler of its own; the event still
// goes on to the base class.
bool frmSplash::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base show, each time the box is shown.
    desk_.clearWindowName(this);
}

// start() on a running timer restarts it, so the 3000 ms always count from the latest activation.
void frmSplash::Form_Activate() { Timer1.start(3000); }

void frmSplash::Timer1_Timer() {
    Timer1.stop();
    close();
}

void frmSplash::Command1_Click() { close(); }

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Esc goes through the button, so it takes the same path as a mouse click instead of QDialog's
    // own reject.
    if (e->key() == Qt::Key_Escape)
        Command1->click();
    else
        QDialog::keyPressEvent(e);
}

}  // namespace announcer
