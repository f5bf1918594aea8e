// A Form1 on the scripted desktop, with helpers to read what it wrote.
#pragma once

#include "calculator/form1.h"
#include "tests/support/scripted_desktop.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace calculator {

// Each test builds its own ScriptedDesktop and a Form1 on it; the form is held by pointer so
// open() can replace it partway through a test, as the full-disk test does once for each of its
// cases.
class Form1Test : public ::testing::Test {
protected:
    test_support::ScriptedDesktop desk;
    std::unique_ptr<Form1> form;

    // The window loads (and computes its first previews) on the day the clock shows.
    void open(QDate today = QDate(2026, 1, 1)) {
        // The clock is set before the form is built because the constructor computes the first
        // preview from it; setting it afterwards would leave the preview on the earlier day.
        desk.clock = QDateTime(today, QTime(12, 0, 0));
        form = std::make_unique<Form1>(desk);
    }
    void SetUp() override { open(); }

    void typeInto(QLineEdit* box, const QString& text) {
        // Clearing first makes keyClicks produce exactly the given text instead of inserting it at
        // the caret; each click goes through the box's own signals, so each one triggers a
        // recomputation.
        box->clear();
        QTest::keyClicks(box, text);
    }
    void enterPlace(const QString& city, const QString& lat, const QString& lon, const QString& zone) {
        form->Combo1[0]->setEditText(city);
        form->Text1[1]->setText(lat);
        form->Text1[2]->setText(lon);
        form->Text1[3]->setText(zone);
    }
    // A real click on the create button, so the questions it asks are answered in turn from
    // desk.answers.
    void create() { QTest::mouseClick(form->Command1[1], Qt::LeftButton); }

    // The "/" is added even for an empty name; the empty-file-box test expects that very "folder/"
    // text.
    QString path(const QString& name) const { return desk.folder + "/" + name; }
    static std::string readFile(const QString& file) {
        // Binary mode keeps the CR LF pairs, so tests compare exact bytes and count '\n'.
        std::ifstream in(file.toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const QString& file, const std::string& bytes) {
        std::ofstream out(file.toStdString(), std::ios::binary);
        out << bytes;
    }
    QStringList folderEntries() const {
        // Hidden entries are listed too, so a leftover temporary file would fail the folder
        // checks.
        return QDir(desk.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

}  // namespace calculator
