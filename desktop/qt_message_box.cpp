/*
 * Shows a modal box built from one style code and returns the programs' answer code. The style's
 * icon bits and button bits are read apart, the text's line breaks are made uniform by
 * MessageBoxText, and exec blocks until the user answers. The button pressed is then mapped back
 * to the numbers the header lists.
 */
#include "desktop/qt_message_box.h"

#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace desktop {

QString MessageBoxText(const QString& text) {
    QString shown = text;
    // CRLF must go first: replacing lone CRs first would turn each CRLF into two breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

int ShowMessageBox(const QString& text, int style, const QString& title) {
    QMessageBox box;
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);  // texts such as "'<<'" are not markup
    box.setText(MessageBoxText(text));

    // The mask keeps only the icon bits. Style 36 gives 32 (question) here and 4 (Yes/No) below.
    switch (style & 0x70) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }

    // The first button is the default, as the programs expect.
    switch (style & 0x0F) {
        case mb::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case mb::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        // Any button code other than the three above, 0 included, shows OK alone.
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
    }

    // exec returns the standard button pressed; any value not listed reads as Cancel.
    switch (box.exec()) {
        case QMessageBox::Ok: return answer::Ok;
        case QMessageBox::Cancel: return answer::Cancel;
        case QMessageBox::Yes: return answer::Yes;
        case QMessageBox::No: return answer::No;
        default: return answer::Cancel;
    }
}

}  // namespace desktop
