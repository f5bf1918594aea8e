/*
 * The calculator's main window, built in code from a twips layout. A pick in the place list copies
 * its numbers from three hidden lists into the latitude, longitude and time-zone boxes. Any change
 * to those boxes or to the Asr option recomputes the whole year and shows today's times in the
 * preview, under a heading that fits itself around the preview box. The create command checks the
 * boxes, confirms, checks the output path, writes the file and opens it. The public fields
 * Latitude, Longitude, TimeZone, AsrFactor and OutputFile hold the values from the latest preview
 * or create.
 */
#include "calculator/form1.h"

#include "calculator/form2.h"
#include "calculator/core/messages.h"
#include "calculator/core/output_path.h"
#include "calculator/core/place_table.h"
#include "calculator/core/preview_text.h"
#include "calculator/core/times_file.h"
#include "window_common/enter_key.h"
#include "window_common/path_text.h"
#include "engine/day_numbering.h"
#include "engine/leading_number.h"
#include "engine/times_file.h"
#include "files/save.h"
#include "window_common/centre_window.h"
#include "window_common/label_place.h"
#include "window_common/program_icon.h"
#include "window_common/twips.h"
#include "window_common/window_colours.h"
#include "window_common/window_font.h"
#include "window_common/window_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyle>

namespace calculator {

using window_common::Q;
using window_common::S;
using window_common::SetTextColour;
using window_common::Twips;
using window_common::TwipsToPixels;

namespace {

// Codes kept in mousePointer_ and returned by MousePointer(); only PointerBusy changes the cursor.
constexpr int PointerDefault = 0;
constexpr int PointerBusy = 11;

// One caption in the frame: its Label1 slot, its box in twips, and a colour. An invalid (default)
// colour leaves the label's text colour as it is.
struct LabelPlace {
    int index;
    const char* caption;
    int left, top, width, height;
    QColor colour;
};

// The preview lines its columns up with blanks and tabs, so every character must advance
// the same width. A monospaced family the programs install is asked for by name: the
// desktop's own fixed font may be one the toolkit cannot tell is monospaced.
QFont PreviewFont() {
    // The desktop's fixed font is the fallback when neither family is installed. The pixel size is
    // set after the family is chosen, so every choice ends at 12 pixels.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono"}) {
        if (QFontDatabase::hasFamily(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    return font;
}

}  // namespace

// The controls must exist before Form_Load, because Form_Load fills the list and that fill already
// shows a preview.
Form1::Form1(desktop::Desktop& desk, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), desk_(desk) {
    buildControls();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    setWindowTitle("Murvenik");
    setFont(window_common::WindowFontInPixels());
    // The window's size is fixed; the whole layout below is given in twips and converted here.
    setFixedSize(TwipsToPixels(4980), TwipsToPixels(7080));

    Frame1 = new QGroupBox(this);
    // The frame starts 30 twips above the window's top edge.
    Frame1->setGeometry(Twips(30, -30, 4905, 7065));

    const LabelPlace labels[] = {
        {0, "City name", 180, 420, 690, 195, {}},
        {1, "Latitude (+/-)", 210, 990, 915, 195, {}},
        {2, "Longitude (+/-)", 195, 1470, 1050, 195, {}},
        {3, "Time zone (+/- hours relative to GMT)", 180, 1980, 1680, 525, {}},
        {4, "Output file", 225, 2640, 720, 195, {}},
        {5, "Note: For Kelvora software to work, the filename should be 'AzaanTimes.dat'", 210, 3030, 4275, 465,
         window_common::DeepBlue},
        {6, "Criteria for Asr prayer time", 180, 3600, 1785, 195, {}},
        {7, "Positive for North Negative for South", 2730, 840, 1470, 435, window_common::DarkRed},
        {8, "Positive for East Negative for West", 2730, 1380, 1470, 435, window_common::DarkRed},
        {9, "Positive on East, Negative on West (of Greenwich)", 2700, 1890, 1485, 615, window_common::DarkRed},
        {10, "For cities not listed above, latitude and longitude values can be obtained from these sources", 210, 4450,
         1890, 780, window_common::DarkRed},
    };
    // Each label goes into the Label1 slot named by its row, not into the next free one.
    for (const LabelPlace& place : labels) {
        // No caption is cut off: a box grows where this font needs more room than it gives.
        QLabel* label =
            window_common::LabelAt(Frame1, place.caption, Twips(place.left, place.top, place.width, place.height),
                                   window_common::LabelRoom::Fitted);
        if (place.colour.isValid()) SetTextColour(label, place.colour);
        Label1[place.index] = label;
    }
    Label1[0]->setToolTip("Select your city or enter name, latitude, longitude and time zone.");

    Combo1[0] = new PickList(Frame1);
    Combo1[0]->setEditable(true);
    Combo1[0]->setInsertPolicy(QComboBox::NoInsert);
    // Only a pick from the list is a pick: a typed name is neither completed nor, on
    // Enter, matched to an entry (which would replace the typed numbers).
    Combo1[0]->setCompleter(nullptr);
    disconnect(Combo1[0]->lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    // The dropdown shows 12 of the 200 places at a time.
    Combo1[0]->setMaxVisibleItems(12);
    Combo1[0]->setGeometry(Twips(1890, 330, 2505, 315));
    // The three hidden lists run parallel to the name list: entry i of each holds the latitude,
    // longitude and time zone of place i.
    const int hiddenTops[] = {3270, 3690, 4110};
    for (int i = 1; i <= 3; ++i) {
        Combo1[i] = new QComboBox(Frame1);
        Combo1[i]->setGeometry(Twips(4710, hiddenTops[i - 1], 1185, 315));
        Combo1[i]->hide();
    }

    // These are the boxes for Text1[1] to Text1[4]; slot 0 is never built.
    const QRect boxes[] = {Twips(1890, 870, 750, 350), Twips(1890, 1410, 750, 350), Twips(1890, 1980, 750, 350),
                           Twips(1185, 2610, 3225, 350)};
    for (int i = 1; i <= 4; ++i) {
        Text1[i] = new FocusLineEdit(Frame1);
        Text1[i]->setGeometry(boxes[i - 1]);
    }

    Option1[0] = new WrapRadioButton("One shadow length (Sha'fi sect)", Frame1);
    Option1[0]->setGeometry(Twips(180, 3825, 1800, 405));
    Option1[1] = new WrapRadioButton("Two shadow length (Hanafi sect)", Frame1);
    Option1[1]->setGeometry(Twips(2130, 3825, 1800, 405));
    // The one-shadow-length option starts checked, so a new window computes with factor 1.
    Option1[0]->setChecked(true);

    Command3 = new PictureButton("World Map", Frame1);
    Command3->setGeometry(Twips(2220, 4450, 1200, 915));
    setWindowIcon(window_common::ProgramIcon(":/resources/velstra_%1.png"));
    Command3->setIcon(QIcon(":/resources/worldmap_button.png"));
    Command3->setIconSize(QSize(24, 24));
    Command4 = new PictureButton("Internet (Recommended)", Frame1);
    Command4->setGeometry(Twips(3480, 4450, 1300, 915));
    Command4->setIcon(QIcon(":/resources/internet_button.png"));
    Command4->setIconSize(QSize(24, 24));

    Label2 = new HeadingLabel(Frame1);
    SetTextColour(Label2, window_common::DarkGreen);
    Label2->setMouseTracking(true);
    Label2->setGeometry(Twips(210, 5675, 2055, 495));

    Command1[1] = new QPushButton("Create Prayer Times File", Frame1);
    Command1[1]->setGeometry(Twips(2550, 5580, 2190, 420));
    // This is the default button that keyPressEvent falls back on for Enter.
    Command1[1]->setDefault(true);

    Text2 = new QPlainTextEdit(Frame1);
    Text2->setGeometry(Twips(150, 6120, 4545, 825));
    QFont fixed = PreviewFont();
    Text2->setFont(fixed);
    // A tab stop is eight space widths of the preview font, so the columns that PreviewLines
    // separates with tabs line up.
    Text2->setTabStopDistance(8 * QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')));
    Text2->setReadOnly(true);
    // There is no wrapping and there are no scroll bars: the three lines show as they are, and the
    // box gets focus only from a click, never from Tab.
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->document()->setDocumentMargin(2);
    Text2->setFocusPolicy(Qt::ClickFocus);

    // Tab order: place, the four boxes, the two options, the two sources, create.
    QWidget* order[] = {Combo1[0],  Text1[1],   Text1[2], Text1[3], Text1[4],
                        Option1[0], Option1[1], Command3, Command4, Command1[1]};
    // Each call joins one neighbour pair, so Tab walks the array in order.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // activated fires only on a user's pick, and fires even when the same entry is picked again;
    // edits to the typed text never trigger it.
    connect(Combo1[0], &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    for (int i = 1; i <= 4; ++i) {
        // textChanged also fires on setText, so a list pick (three setText calls) can recompute
        // the year once for each box whose text changes, and then once more in Combo1_Click.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        connect(Text1[i], &FocusLineEdit::gotFocus, this, [this, i] { Text1_GotFocus(i); });
    }
    for (int i = 0; i <= 1; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(i);
        });
    connect(Label2, &EventLabel::clicked, this, [this] { Label2_Click(); });
    connect(Label2, &EventLabel::mouseMoved, this, [this] { Label2_MouseMove(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Any code other than PointerBusy gives the window back its inherited cursor.
void Form1::setMousePointer(int code) {
    mousePointer_ = code;
    if (code == PointerBusy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// One shadow length when the first option is selected, else two.
int Form1::chosenAsrFactor() const { return Option1[0]->isChecked() ? 1 : 2; }

// --- start and end ---

void Form1::Form_Load() {
    GazetteerAddress = "https://www.geonames.org/";

    // The window is centred with a 300-twip offset, the same call the map window makes.
    window_common::CentreByOuterFrame(this, TwipsToPixels(300));

    Text1[4]->setText(engine::TimesFileName);
    FillCombo();
}

// Closing this window ends the whole program, whatever other windows are open.
void Form1::Form_Unload() { QCoreApplication::quit(); }

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

// --- the place list ---

void Form1::FillCombo() {
    // All four lists are cleared together so that their indices stay in step after the refill.
    for (QComboBox* list : Combo1) list->clear();
    for (const Place& place : PlaceTable()) {
        Combo1[0]->addItem(place.name);
        Combo1[1]->addItem(place.latitude);
        Combo1[2]->addItem(place.longitude);
        Combo1[3]->addItem(place.timeZone);
    }
    for (int i = 0; i < Combo1[0]->count(); ++i)
        Combo1[0]->setItemText(i, Q(ShownPlaceName(S(Combo1[0]->itemText(i)))));
    Combo1[0]->setCurrentIndex(0);
    // The first place's numbers go into the boxes and today's preview is shown at start.
    Combo1_Click();  // selecting an entry is a pick
}

// The index of the picked name selects the same entry in each hidden list.
void Form1::Combo1_Click() {
    setMousePointer(PointerBusy);
    int picked = Combo1[0]->currentIndex();
    for (int i = 1; i <= 3; ++i) Text1[i]->setText(Combo1[i]->itemText(picked));
    showTodayFromBoxes();
    setMousePointer(PointerDefault);
}

// --- the preview ---

void Form1::Text1_Change(int) { showTodayFromBoxes(); }

void Form1::Option1_Click(int) { showTodayFromBoxes(); }

// A click on the heading recomputes today's times from the boxes as they now stand.
void Form1::Label2_Click() {
    setMousePointer(PointerBusy);
    showTodayFromBoxes();
    setMousePointer(PointerDefault);
}

void Form1::Label2_MouseMove() {
    QDate today = desk_.now().date();
    // The tool tip is rebuilt on every mouse move, from the list's current text (typed or picked)
    // and the desktop's date.
    Label2->setToolTip(PlainToolTip(Q(PreviewToolTip(S(Combo1[0]->currentText()), today.month(), today.day()))));
}

void Form1::Text1_GotFocus(int index) {
    QLineEdit* box = Text1[index];
    // Gaining focus selects from an existing selection's start, or else from the cursor, through
    // to the end of the text.
    int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    box->setSelection(start, int(box->text().size()));
}

void Form1::showTodayFromBoxes() {
    // Each box's text is read with LeadingNumber, not converted as a whole.
    ShowTodayTimes(engine::LeadingNumber(S(Text1[1]->text())), engine::LeadingNumber(S(Text1[2]->text())),
                   engine::LeadingNumber(S(Text1[3]->text())));
}

int Form1::TodayDayNo() {
    QDate today = desk_.now().date();
    // The desktop's date is turned into the 1..366 day number that TodayPreview matches against
    // each computed day.
    return engine::LeapDayNo(today.month(), today.day());
}

void Form1::ShowTodayTimes(double latitude, double longitude, double timeZone) {
    setMousePointer(PointerBusy);
    // The preview's inputs are kept in the public fields, so after any change they hold what the
    // preview shows.
    Latitude = latitude;
    Longitude = longitude;
    TimeZone = timeZone;
    AsrFactor = chosenAsrFactor();
    FillPreview(TodayPreview(Latitude, Longitude, TimeZone, AsrFactor, TodayDayNo()));
    // Every recompute beeps, including those started by typing in a box.
    desk_.beep();
    setMousePointer(PointerDefault);
}

void Form1::FillPreview(const std::string& lines) {
    // previewText_ keeps the CR LF lines that Text2Text returns, while the box gets plain
    // newlines.
    previewText_ = Q(lines);
    QString shown = previewText_;
    Text2->setPlainText(shown.replace("\r\n", "\n"));
    QDate today = desk_.now().date();
    Label2->setText(Q(PreviewCaption(S(Combo1[0]->currentText()), today.month(), today.day())));
    // The heading's size depends on its new caption, so it is fitted after the text is set.
    fitLabel2();
}

// A long place name wraps the heading past its two lines: it then takes the room up to the
// create button, and after that grows upwards, keeping clear of the preview box and stopping
// short of the controls above it. A caption longer still is cut short by the heading itself.
void Form1::fitLabel2() {
    // Each fit starts again from the designed box, so a shorter caption returns the heading to its
    // original size.
    const QRect box = Twips(210, 5675, 2055, 495);
    const int bottom = Text2->geometry().top() - 1;
    QRect rect = box;
    rect.setBottom(std::min(box.bottom(), bottom));
    int needed = Label2->heightForWidth(rect.width());
    if (needed > rect.height()) {
        // Widening comes first: the right edge moves to 3 pixels short of the create button.
        rect.setRight(Command1[1]->geometry().left() - 3);
        needed = Label2->heightForWidth(rect.width());
    }
    if (needed > rect.height()) {
        const int highest = std::max(Label1[10]->geometry().bottom(), Command3->geometry().bottom()) + 3;
        // If the preview box's top is at 408 (bottom 407) and the caption needs 50 pixels, the top
        // goes to 358, unless the higher of Label1[10]'s and the map button's bottoms, plus 3,
        // lies lower.
        rect.setTop(std::max(highest, bottom - needed + 1));
    }
    Label2->setGeometry(rect);
}

// --- the sources of coordinates ---

void Form1::Command3_Click() {
    // The map window gets the latitude and longitude boxes themselves; an insert there sets their
    // text, and that recomputes the preview here.
    Form2 map(desk_, Text1[1], Text1[2], this);
    map.exec();
}

int Form1::ShellOpen(const QString& target, const QString& parameters) {
    setMousePointer(PointerBusy);
    // The target is passed on as the system's bytes; the desktop's result code is returned
    // unchanged.
    int result = desk_.shellOpen(window_common::PathBytes(target), parameters);
    setMousePointer(PointerDefault);
    return result;
}

void Form1::Command4_Click() {
    // The address is copied before the question, so it stays on the clipboard even after Cancel.
    desk_.setClipboardText(GazetteerAddress);
    if (desk_.messageBox(Q(GazetteerQuestion(S(GazetteerAddress))), desktop::mb::OkCancel, QString()) !=
        desktop::answer::Ok)
        return;
    int result = ShellOpen(GazetteerAddress, QString());
    // Only these two result codes give a message; any other result passes in silence.
    if (result == desktop::shell::NoAssociation)
        desk_.messageBox(SiteOpenFailed, desktop::mb::OkOnly, QString());
    else if (result == desktop::shell::AccessDenied)
        desk_.messageBox(SiteAccessDenied, desktop::mb::OkOnly, QString());
}

// --- the create command ---

void Form1::Command1_Click(int) {
    // The city is written in the list's shown form, whether it was picked or typed.
    const std::string city = ShownPlaceName(S(Combo1[0]->currentText()));
    // The fields and OutputFile are set before any check, so a refused create still leaves them
    // changed.
    Latitude = engine::LeadingNumber(S(Text1[1]->text()));
    Longitude = engine::LeadingNumber(S(Text1[2]->text()));
    TimeZone = engine::LeadingNumber(S(Text1[3]->text()));
    const std::string fileBox = window_common::PathBytes(Text1[4]->text());
    OutputFile = OutputFilePath(desk_.programFolder(), fileBox);

    // Only the three number boxes are counted; an empty file box is refused later, after the
    // confirmation.
    int empty = 0;
    for (int i = 1; i <= 3; ++i)
        if (Text1[i]->text().isEmpty()) ++empty;
    if (empty != 0) {
        desk_.messageBox(FillAllBoxes, desktop::mb::OkOnly, QString());
        return;
    }
    // A number that reads as infinity would write "Infinity" into the header, and one that
    // gives no times a year of pinned ones.
    if (auto refusal =
            NumberTooLargeMessage(S(Text1[1]->text()), S(Text1[2]->text()), S(Text1[3]->text()), chosenAsrFactor())) {
        desk_.messageBox(Q(*refusal), desktop::mb::OkOnly + desktop::mb::Exclamation, QString());
        return;
    }

    // The confirmation shows the numbers as LeadingNumber read them, and the full path, not the
    // box's text.
    QString confirmation = Q(ConfirmationText(city, Latitude, Longitude, TimeZone, OutputFile));
    if (desk_.messageBox(confirmation, desktop::mb::YesNo + desktop::mb::Information, VerifyTitle) !=
        desktop::answer::Yes)
        return;

    // Ask about the very file that will be written; a name that cannot be a file is refused.
    const files::Standing standing = files::LookAtName(OutputFile);
    // For example, a box ending in "/" is refused before the overwrite question is asked and
    // before anything is written.
    if (auto problem = OutputFileProblem(fileBox, standing)) {
        desk_.messageBox(Q(WriteFailureMessage(OutputFile, *problem)), desktop::mb::OkOnly + desktop::mb::Critical,
                         QString());
        return;
    }
    // Only an existing regular file brings the question; answering No leaves the file untouched.
    if (AsksToOverwrite(standing) &&
        desk_.messageBox(Q(OverwriteQuestion(OutputFile)), desktop::mb::YesNo + desktop::mb::Exclamation,
                         OverwriteTitle) != desktop::answer::Yes)
        return;

    // A failed write has already been reported and the pointer reset.
    if (!writeTimesFile(city)) return;

    desk_.beep();
    // The completion message names the box's text; the command line below opens the full path.
    desk_.messageBox(Q(CompletionMessage(fileBox)), desktop::mb::OkOnly, QString());
    // On success writeTimesFile leaves the pointer busy, so it is reset here, after the message.
    setMousePointer(PointerDefault);
    desk_.startCommandLine("NOTEPAD  " + OutputFile, desktop::show::Normal);
}

bool Form1::writeTimesFile(const std::string& cityText) {
    setMousePointer(PointerBusy);
    // The Asr option is read again here rather than taken from the last preview.
    AsrFactor = chosenAsrFactor();
    const QDateTime now = desk_.now();
    // The time of day is whole seconds since midnight, from the desktop's clock.
    const engine::HeaderValues header =
        TimesFileHeader({cityText, Latitude, Longitude, TimeZone, AsrFactor}, now.date().year(), now.date().month(),
                        now.date().day(), now.time().msecsSinceStartOfDay() / 1000);

    // The file is written beside the old one and replaces it only when complete.
    const files::SaveResult result = SaveTimesFile(OutputFile, header);
    if (!result.saved()) {
        reportWriteFailure(result.failure());
        return false;
    }
    return true;
}

void Form1::reportWriteFailure(const files::SaveFailure& failure) {
    // The pointer is reset before the error box, so the box does not appear under a busy cursor.
    setMousePointer(PointerDefault);
    desk_.messageBox(Q(SaveFailureMessage(failure, OutputFile)), desktop::mb::OkOnly + desktop::mb::Critical,
                     QString());
}

// Enter presses the focused button, or else the window's default one.
void Form1::keyPressEvent(QKeyEvent* event) {
    // When the shared Enter handling has pressed a button, the key is consumed; any other key
    // takes the widget's usual path.
    if (window_common::PressButtonForEnter(*event, *this, *Command1[1])) return;
    QWidget::keyPressEvent(event);
}

}  // namespace calculator
