/*
 * The modal world-map window that picks a latitude and longitude by clicking. The map is a picture
 * painted behind shapes, lines and labels placed in twips. Each click converts the pointer
 * position to twips and moves a red marker there. It then has PickMapPoint give the coordinate
 * texts and the end of the qibla needle, which is drawn from the compass centre. Insert, enabled
 * by the first click, copies the two shown texts into the owner's latitude and longitude boxes
 * after a yes/no question.
 */
#include "calculator/form2.h"

#include "calculator/core/messages.h"

#include "window_common/centre_window.h"
#include "window_common/label_place.h"
#include "window_common/window_colours.h"
#include "window_common/window_font.h"
#include "window_common/window_text.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace calculator {

using window_common::Black;
using window_common::Blue;
using window_common::DarkGreen;
using window_common::Green;
using window_common::LabelAt;
using window_common::LightGrey;
using window_common::Red;
using window_common::Twips;

// A caption wider than its label's box grows it to the right rather than being cut, since
// the map's font need not match the designed one; a box of no width is the caption's own.
constexpr auto Widened = window_common::LabelRoom::Widened;

namespace {

// A wrapped label whose text would run past its box gets a smaller font, down to 9 pixels.
void ShrinkToFit(QLabel* label) {
    // The loop starts at the label's own pixel size and tries each smaller size in turn, measuring
    // the wrapped text at the label's width.
    QFont font = label->font();
    for (int size = font.pixelSize(); size > 8; --size) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        // The first size that fits is kept; if none fits, the loop ends at 9 pixels.
        if (needed.height() <= label->height()) break;
    }
    label->setFont(font);
}

}  // namespace

// The two boxes belong to the owner window and are written only by Insert; Cancel leaves them
// unchanged.
Form2::Form2(desktop::Desktop& desktop, QLineEdit* latitudeBox, QLineEdit* longitudeBox, QWidget* owner)
    : QDialog(owner), desktop_(desktop), latitudeBox_(latitudeBox), longitudeBox_(longitudeBox) {
    map_ = QPixmap(":/resources/worldmap.png");
    setWindowTitle("World Map");
    setModal(true);
    // The help button is removed from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(TwipsToPixels(10800), TwipsToPixels(4800));
    setFont(window_common::WindowFontInPixels());
    buildControls();
    Form_Load();
}

void Form2::buildControls() {
    // Drawn controls first, so the labels and buttons lie above them.
    Shape1 = new MapShape(this, MapShape::Circle, LightGrey, Black);
    Shape1->setTwips(90, 1410, 1905, 1425);
    Line2[0] = new MapLine(this, Black);
    // This line and the next are the compass's horizontal and vertical arms across the circle.
    Line2[0]->setPoints(240, 2130, 1860, 2130);
    Line2[1] = new MapLine(this, Black);
    Line2[1]->setPoints(1050, 1320, 1050, 2940);
    Line1 = new MapLine(this, Blue, 2);
    // Until the first click the needle points along the east arm; each click moves only its end.
    Line1->setPoints(CompassCentreX, CompassCentreY, 1800, 2130);
    Line3 = new MapLine(this, DarkGreen);
    // A dark-green line joins the green square marker to the "Kabah" label.
    Line3->setPoints(6630, 1770, 7110, 2700);
    Shape2 = new MapShape(this, MapShape::Square, Green, Black);
    Shape2->setTwips(6600, 1750, 75, 75);
    Shape3 = new MapShape(this, MapShape::Square, Red, Red);
    // The click marker starts outside the map's left edge, so it is not seen until the first
    // click.
    Shape3->setTwips(-100, 3540, 45, 45);

    Label9[0] = LabelAt<MapLabel>(this, "N", Twips(990, 1140, 0, 195), Widened, Black);
    Label9[1] = LabelAt<MapLabel>(this, "E", Twips(1890, 1980, 0, 195), Widened, Black);
    Label9[2] = LabelAt<MapLabel>(this, "S", Twips(990, 2970, 0, 195), Widened, Black);
    Label9[3] = LabelAt<MapLabel>(this, "W", Twips(30, 1980, 0, 195), Widened, Black);
    // Only slot 4 of Label10 is used.
    Label10[4] = LabelAt<MapLabel>(this, "Qiblah", Twips(840, 1860, 450, 195), Widened, Black);
    Label4 = LabelAt<MapLabel>(this, "Kabah", Twips(7140, 2610, 465, 195), Widened, DarkGreen);

    Label1[0] = LabelAt<MapLabel>(this, "Latitude:", Twips(120, 3180, 615, 195), Widened, Red);
    Label1[1] = LabelAt<MapLabel>(this, "Longitude:", Twips(120, 3450, 750, 195), Widened, Red);
    // These placeholders stay until the first click replaces them with the picked values.
    Label2[0] = LabelAt<MapLabel>(this, "[Click on map]", Twips(930, 3180, 1005, 195), Widened, Red);
    Label2[1] = LabelAt<MapLabel>(this, "[Click on map]", Twips(930, 3450, 1005, 195), Widened, Red);

    Label3 = new MapLabel(
        "Note: The qiblah direction is based on spherical coordinates. It may not appear to point "
        "towards the Kabah on a cylindrically projected map such as this.",
        this, Black);
    Label3->setWordWrap(true);
    Label3->setGeometry(TwipsToPixels(4560), TwipsToPixels(4350), TwipsToPixels(6210), TwipsToPixels(435));
    ShrinkToFit(Label3);

    Command1 = new QPushButton("Cancel", this);
    Command1->setGeometry(TwipsToPixels(90), TwipsToPixels(4050), TwipsToPixels(1155), TwipsToPixels(345));
    // Without auto-default, focusing Cancel does not take Enter away from Insert.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Command2 = new QPushButton("Insert", this);
    Command2->setGeometry(TwipsToPixels(1350), TwipsToPixels(4050), TwipsToPixels(1515), TwipsToPixels(345));
    Command2->setDefault(true);
    // Insert stays disabled until a click has put real values in the two labels.
    Command2->setEnabled(false);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form2::Form_Load() {
    // Centred across, and 300 twips above the middle.
    window_common::CentreByOuterFrame(this, TwipsToPixels(300));
}

// The window's outer frame, title bar included, in twips: these are the sizes PickMapPoint works
// from.
float Form2::OuterWidthTwips() const { return static_cast<float>(frameGeometry().width() * TwipsPerPixel); }

float Form2::OuterHeightTwips() const { return static_cast<float>(frameGeometry().height() * TwipsPerPixel); }

void Form2::Form_MouseDown(float x, float y) {
    Shape3->moveTwips(x, y);
    Command2->setEnabled(true);

    // The shown texts are the very strings that Insert later writes into the owner's boxes.
    const MapPick pick = PickMapPoint(x, y, OuterWidthTwips(), OuterHeightTwips());
    Label2[0]->setText(window_common::Q(pick.latitudeText));
    Label2[1]->setText(window_common::Q(pick.longitudeText));
    Line1->setEnd(pick.needle.x, pick.needle.y);
}

void Form2::Command1_Click() { close(); }

void Form2::Command2_Click() {
    // Any answer but Yes leaves the window open and the boxes unchanged.
    if (desktop_.messageBox(InsertQuestion, desktop::mb::YesNo, MapTitle) != desktop::answer::Yes) return;
    latitudeBox_->setText(Label2[0]->text());
    longitudeBox_->setText(Label2[1]->text());
    // accept closes the dialog; the owner's boxes have already changed, and that starts its own
    // recompute.
    accept();
}

void Form2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture is drawn at the top left at its own size; the child controls paint over it.
    painter.drawPixmap(0, 0, map_);
}

void Form2::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The click point in pixels is scaled to twips, the unit used by the marker and by
    // PickMapPoint.
    Form_MouseDown(static_cast<float>(at.x() * TwipsPerPixel), static_cast<float>(at.y() * TwipsPerPixel));
    event->accept();
}

}  // namespace calculator
