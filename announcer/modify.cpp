/*
 * A window for fine-tuning the times file. Each period-kind choice reloads the whole file into a
 * FineTuneYear and lists the start days of that kind. Selecting a start day shows its six raw
 * times, and the arrow buttons step one time at a time and store that day's six texts. Save first
 * runs the hidden "scale all" over the start days, checks that the resulting lines read back,
 * writes them, then reports and opens the file. anchors_ keeps the start days' row numbers in the
 * same order as the visible date list and the hidden day-number list. The constructor only builds
 * controls, so Form_Load must be called to centre the window and do the first load.
 */
#include "announcer/modify.h"

#include "announcer/core/messages.h"
#include "announcer/core/today_times.h"
#include "window_common/enter_key.h"
#include "window_common/path_text.h"
#include "engine/times_file.h"
#include "engine/utf8_text.h"
#include "files/save.h"
#include "files/reading.h"
#include "window_common/centre_window.h"
#include "window_common/twips.h"
#include "window_common/window_colours.h"
#include "window_common/window_font.h"
#include "window_common/window_text.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

using window_common::Q;
using window_common::S;
using window_common::SetTextColour;
using window_common::Twips;
using window_common::TwipsToPixels;

namespace announcer {

namespace {

void SetBold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// The window's fixed size in twips; every geometry below is also in twips, turned into pixels
// through TwipsToPixels.
constexpr int WidthTwips = 5895;
constexpr int HeightTwips = 5970;

// The six rows of the grid, in the frame's twips: label, time box and button tops.
constexpr std::array<int, TimesPerDay> LabelTops = {315, 780, 1275, 1770, 2220, 2715};
constexpr std::array<int, TimesPerDay> BoxTops = {270, 765, 1230, 1710, 2190, 2670};
constexpr std::array<int, TimesPerDay> ButtonTops = {285, 735, 1230, 1725, 2220, 2670};

// The prayers' time boxes are Text2[3..8] and their names Label1[2..7], Fajr first.
constexpr int FirstTimeBox = 3;
// Only Text2[3..8] are made here, which is why the loop that clears Text2 skips null entries.
constexpr int FirstTimeLabel = 2;

}  // namespace

// Its own top-level window with a title, system menu and close button, but no minimise or maximise
// buttons.
Modify::Modify(desktop::Desktop& desk, std::string timesPath, std::function<void()> afterSave, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      desk_(desk),
      timesPath_(std::move(timesPath)),
      afterSave_(std::move(afterSave)) {
    buildControls();
}

void Modify::buildControls() {
    setWindowTitle(QStringLiteral("Fine-Tune Prayer Times"));
    setFixedSize(TwipsToPixels(WidthTwips), TwipsToPixels(HeightTwips));
    setFont(window_common::WindowFontInPoints());

    Label1[8] = new QLabel(QStringLiteral("Note:"), this);
    Label1[8]->move(TwipsToPixels(315), TwipsToPixels(45));
    SetTextColour(Label1[8], window_common::DeepRed);

    Label1[0] = new QLabel(
        QStringLiteral("Following are the raw timings. Daylight Saving Time (if any) will be applied later on the "
                       "main screen. You may correct the times to correspond to your particular location. Rest of "
                       "the timings will be scaled proportionately."),
        this);
    Label1[0]->setWordWrap(true);
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The stand-in sans is wider than the toolkit's own: at the window's size the note
    // takes four lines, which 600 twips cannot hold; a little smaller it keeps to three.
    QFont note = font();
    note.setPointSizeF(7.5);
    Label1[0]->setFont(note);
    Label1[0]->setGeometry(Twips(315, 270, 5295, 600));

    Label1[1] = new QLabel(QStringLiteral("City"), this);
    Label1[1]->move(TwipsToPixels(360), TwipsToPixels(990));
    SetTextColour(Label1[1], window_common::DarkGreen);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(Twips(360, 1260, 1545, 330));

    Combo1 = new QComboBox(this);
    for (const char* name : PeriodKindNames) Combo1->addItem(QString::fromLatin1(name));
    // Only the width is fixed; the height comes from the combo's size hint.
    Combo1->setGeometry(TwipsToPixels(360), TwipsToPixels(1710), TwipsToPixels(1545), Combo1->sizeHint().height());

    // List1[2] shows each start day's date; the hidden List1[0] holds the same days' DayNo values,
    // row for row.
    List1[2] = new QListWidget(this);
    List1[2]->setGeometry(Twips(360, 2160, 1545, 3180));
    List1[0] = new QListWidget(this);
    List1[0]->hide();

    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setGeometry(Twips(2160, 1440, 3300, 3300));

    // Each row makes a name label, a read-only time box and two arrow buttons; the loop counts on
    // Fajr being 0 so that row also indexes TimeNames.
    for (int row = engine::Fajr; row < TimesPerDay; ++row) {
        QLabel* label = new QLabel(QString::fromLatin1(TimeNames[static_cast<size_t>(row)]), Picture1);
        SetBold(label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // From its own top, tall enough that the centred name sits level with the time box beside it.
        const int labelTop = TwipsToPixels(LabelTops[static_cast<size_t>(row)]);
        // Worked for Fajr: the box middle is 270 + 330/2 = 435 twips and the label top is 315, so
        // the label is 2 × (435 − 315) = 240 twips high and centred on the box middle.
        const int boxMiddle = TwipsToPixels(BoxTops[static_cast<size_t>(row)]) + TwipsToPixels(330) / 2;
        label->setGeometry(0, labelTop, TwipsToPixels(780), 2 * (boxMiddle - labelTop));
        Label1[static_cast<size_t>(FirstTimeLabel + row)] = label;

        QLineEdit* box = new QLineEdit(Picture1);
        // Times change only through the arrows; typing is not allowed.
        box->setReadOnly(true);
        box->setGeometry(Twips(900, BoxTops[static_cast<size_t>(row)], 1230, 330));
        Text2[static_cast<size_t>(FirstTimeBox + row)] = box;

        // Buttons 2·row ("<", one step back) and 2·row+1 (">", one step on); Command3_Click
        // recovers the prayer as Index/2 and the direction from the parity. Asr (row 3), for
        // example, gets buttons 6 and 7.
        for (int k = 2 * row; k <= 2 * row + 1; ++k) {
            const bool down = k % 2 == 0;
            QPushButton* b = new QPushButton(down ? QStringLiteral("<") : QStringLiteral(">"), Picture1);
            SetBold(b);
            // Arrows must not become the default button when they have focus, so Enter keeps going
            // to Save.
            b->setAutoDefault(false);
            b->setGeometry(Twips(down ? 2160 : 2475, ButtonTops[static_cast<size_t>(row)], 330, 330));
            connect(b, &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
            Command3[static_cast<size_t>(k)] = b;
        }
    }

    Command5 = new QPushButton(QStringLiteral("Help"), this);
    Command5->setGeometry(Twips(2160, 5265, 1000, 450));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setGeometry(Twips(3307, 5265, 1000, 450));
    Command1 = new QPushButton(QStringLiteral("Save"), this);
    Command1->setGeometry(Twips(4455, 5265, 1000, 450));
    Command1->setDefault(true);
    Command4 = new QPushButton(QStringLiteral("scale all"), this);
    Command4->hide();
    for (QPushButton* b : {Command5, Command2, Command4}) b->setAutoDefault(false);

    // activated fires only on a user's choice, not on setCurrentIndex, which is why Form_Load
    // calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(List1[2], &QListWidget::currentRowChanged, this, &Modify::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Modify::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Modify::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Modify::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Modify::Command5_Click);
}

void Modify::keyPressEvent(QKeyEvent* e) {
    // Esc is Help (the cancel button); Enter is the focused button, else Save (the default).
    if (e->key() == Qt::Key_Escape) {
        Command5->click();
        return;
    }
    // True when Enter was taken, either by pressing the focused button or Save.
    if (window_common::PressButtonForEnter(*e, *this, *Command1)) return;
    QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------- opening and loading

void Modify::Form_Load() {
    window_common::CentreByOuterFrame(this, TwipsToPixels(500));
    // The window opens on the monthly periods; setting the index sends no activated signal, so the
    // load below is called directly.
    Combo1->setCurrentIndex(static_cast<int>(PeriodKind::Monthly));
    Combo1_Click();
}

void Modify::setEditable(bool editable) {
    Command1->setEnabled(editable);
    // Covers all twelve arrows; a window with no whole year cannot be stepped or saved.
    for (QPushButton* b : Command3) b->setEnabled(editable);
}

void Modify::showLoadFailure(engine::ReadOutcome outcome) {
    desk_.messageBox(Q(EditorLoadFailure(TimesFileProblem(outcome), window_common::PathTextUtf8(TimesFilePath()))),
                     desktop::mb::OkOnly + desktop::mb::Exclamation, QString());
}

void Modify::Combo1_Click() {
    // Every choice reloads the file, so unsaved steps are lost.
    engine::TimesFileData data;
    // FineTuneYear::load is tried only on a whole read, because the && stops at any other outcome.
    const engine::ReadOutcome outcome = files::ReadTimesFileAt(TimesFilePath(), data);
    FineTuneYear year;
    const bool whole = outcome == engine::ReadOutcome::Whole && year.load(data);
    // DayTimes is replaced even after a failed read, so no earlier year's data survives it.
    DayTimes = year;

    List1[0]->clear();
    anchors_.clear();
    {
        // Signals are blocked so List1_Click does not run while the list and anchors_ are being
        // emptied.
        const QSignalBlocker quiet(List1[2]);
        List1[2]->clear();
    }
    for (QLineEdit* box : Text2)
        if (box) box->clear();
    setEditable(whole);
    if (!whole) {
        Text1->clear();
        showLoadFailure(outcome);
        return;
    }

    Text1->setText(Q(engine::FileTextAsUtf8(DayTimes.cityLine())));
    Text1->setCursorPosition(0);  // a long city line shows from its start
    const auto kind = static_cast<PeriodKind>(Combo1->currentIndex());
    // anchors_[i] is the row number behind list row i; selectedAnchorRow depends on this order.
    anchors_ = PeriodStarts(kind);
    {
        const QSignalBlocker quiet(List1[2]);
        for (int a : anchors_) {
            const FineTuneDay& day = DayTimes.day(a);
            List1[2]->addItem(Q(day.date));
            List1[0]->addItem(QString::number(day.dayNo));
        }
        // Forcing the row to -1 while signals are blocked makes the unblocked move to row 0 a real
        // change, so currentRowChanged fires and fills the boxes.
        List1[2]->setCurrentRow(-1);
    }
    List1[2]->setCurrentRow(0);  // shows the first anchor
}

int Modify::selectedAnchorRow() const {
    const int position = List1[2]->currentRow();
    // No selection, or a row past anchors_, gives 0, which callers reject through their d < 1
    // test.
    if (position < 0 || position >= static_cast<int>(anchors_.size())) return 0;
    return anchors_[static_cast<size_t>(position)];
}

void Modify::List1_Click(int) {
    const int d = selectedAnchorRow();
    // Only a loaded year and a row number within 1..DaysInYear fill the boxes; any other selection
    // leaves them as they are.
    if (!DayTimes.loaded() || d < 1 || d > engine::DaysInYear) return;
    for (int prayer = engine::Fajr; prayer < TimesPerDay; ++prayer)
        Text2[static_cast<size_t>(FirstTimeBox + prayer)]->setText(Q(DayTimes.timeText(d, prayer)));
}

// ---------------------------------------------------------------- editing

void Modify::Command3_Click(int Index) {
    const int d = selectedAnchorRow();
    if (!DayTimes.loaded() || d < 1 || d > engine::DaysInYear) return;
    // The box is the value the user sees: step its text, then store all six boxes.
    QLineEdit* box = Text2[static_cast<size_t>(FirstTimeBox + Index / 2)];
    // An even Index steps back one unit and an odd one steps forward. If the text cannot be
    // stepped, nothing changes and nothing is stored.
    const std::optional<std::string> moved = SteppedTimeText(S(box->text()), Index % 2 == 0 ? -1 : +1);
    if (!moved) return;
    box->setText(Q(*moved));
    box->setCursorPosition(0);  // a date in front of the time shows from its start
    std::array<std::string, TimesPerDay> texts;
    for (int prayer = engine::Fajr; prayer < TimesPerDay; ++prayer)
        texts[static_cast<size_t>(prayer)] = S(Text2[static_cast<size_t>(FirstTimeBox + prayer)]->text());
    // All six boxes are stored together, so day d takes exactly what the window shows.
    DayTimes.storeTexts(d, texts);
}

void Modify::Command4_Click() { DayTimes.scaleAll(anchors_); }

void Modify::Command1_Click() {
    if (!DayTimes.loaded()) return;  // nothing whole to save
    // click() runs the hidden button's handler at once, so the rest of the year is scaled from the
    // start days before the lines are made.
    Command4->click();

    const std::string path = TimesFilePath();
    const std::vector<std::string> lines = DayTimes.editorForm(S(Text1->text()));
    // Checked before it is written: the announcer must be able to read what it gets.
    const std::optional<std::string> problem = ReadBackProblem(lines);
    const files::SaveResult result =
        problem ? files::SaveResult(files::SaveFailure{files::SaveFailure::Kind::Refused, *problem})
                : files::SaveTextFile(path, lines);
    if (!result.saved()) {
        desk_.messageBox(
            Q(SaveFailureMessage(SavedFile::TimesFile, result.failure(), window_common::PathTextUtf8(path))),
            desktop::mb::OkOnly + desktop::mb::Critical, QString());
        return;
    }
    desk_.messageBox(QString::fromLatin1(EditorSaved), desktop::mb::OkOnly, QString());
    // The caller's callback runs only after a successful save, before the saved file is opened for
    // viewing.
    if (afterSave_) afterSave_();
    desk_.startCommandLine("notepad " + path, desktop::show::Normal);
}

void Modify::Command2_Click() { close(); }

// Esc also lands here, through keyPressEvent.
void Modify::Command5_Click() { desk_.messageBox(QString::fromLatin1(EditorHelp), desktop::mb::OkOnly, QString()); }

}  // namespace announcer
