/*
 * Builds the picker window and ties all its controls to one PickerState. The top row holds the
 * edits, the copy buttons and the sampling panel. A sunken frame holds the alpha bar, box, swatch,
 * palette, hue bar and variations toggle, and 27 favourite panels sit below it. Mouse signals from
 * the images change the state through BoxTo, BarTo, AlphaTo or SetColor, then call PaintColorPnl
 * to redraw. SetColor first turns a symbolic colour into the window's button colour. The window
 * starts on a random colour and alpha, which also become the old colour.
 */
#include "colorpicker/widgets/TfrmColorPicker.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <chrono>

#include "colorpicker/widgets/PickerControls.h"
#include "platform/qt/QtColour.h"

namespace orbisk {

namespace {

constexpr int ClientWidth = 212;
constexpr int ClientHeight = 300;
constexpr int TimerMs = 50;

const char* const FavouriteHint = "Left click to select, Right click to save \"Favorite\"";
const char* const DtcHint = "Click to see desktop color at mouse tip";
const char* const DtcUnavailableHint =
    "Click to see desktop color at mouse tip (not available: this platform does not let "
    "programs read screen pixels)";

// Some platforms (Wayland among them) hand out no screen pixels at all.
bool ScreenPixelsReadable() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // A 1 x 1 grab of the whole screen; a null result means the platform refuses to hand out pixels.
  return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

QIcon VariationsIcon() {
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  VariationTable table = MakeVariations(0);
  for (int i = 0; i < VariationCount; ++i) {
    // A 4 x 4 grid of 3-pixel squares at a 4-pixel pitch with a 1-pixel margin, using the
    // variations of hue 0; cell 5 lands at (5, 5).
    painter.fillRect(1 + (i % 4) * 4, 1 + (i / 4) * 4, 3, 3, ToQColor(table[i]));
  }
  return QIcon(glyph);
}

}  // namespace

TfrmColorPicker::TfrmColorPicker(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      HueRow(PaintHueRow()),
      Random(static_cast<std::uint32_t>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
  setObjectName("frmColorPicker");
  setWindowTitle("Color picker v 1.3");
  setFixedSize(ClientWidth, ClientHeight);
  // The edits are 27 pixels wide: three digits need a small face.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  move(660, 197);
  // Must come before CreateEdits, which picks the sampling panel's hint from it.
  ScreenReadable = ScreenPixelsReadable();
  CreateEdits();
  CreateImages();
  CreateFavourites();
  ConnectImages();
  // Both timers tick every 50 ms: timeAni drives FlashTick and UpdateTimer drives SampleTick.
  for (QTimer* timer : {&timeAni, &UpdateTimer}) timer->setInterval(TimerMs);
  connect(&timeAni, &QTimer::timeout, this, &TfrmColorPicker::FlashTick);
  connect(&UpdateTimer, &QTimer::timeout, this, &TfrmColorPicker::SampleTick);
  // This runs after every child is created, because the filter reaches only the widgets that exist
  // at this point.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  // Each channel and the alpha start between 0 and 254.
  std::uniform_int_distribution<int> byte(0, 254);
  Colour start = MakeColour(byte(Random), byte(Random), byte(Random));
  auto alpha = static_cast<std::uint8_t>(byte(Random));
  State.OldColor = start;
  // State.SetColor never sets OldAlpha, so it is set here alongside OldColor.
  State.OldAlpha = alpha;
  SetColor(start, alpha, false);
  // The palette is painted once; its colours are fixed.
  imgPal->SetPicture(ToImage(PaintPalette()));
}

QLineEdit* TfrmColorPicker::AddEdit(const char* name, int tag, const QRect& place) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  // EditKey reads this tag; the decimal and hex edits of one channel share the same tag.
  edit->setProperty("Tag", tag);
  edit->setGeometry(place);
  edit->setTextMargins(0, 0, 0, 0);
  edit->setStyleSheet("QLineEdit { padding: 0px 1px; }");
  edit->setAccessibleName(name);
  return edit;
}

QPushButton* TfrmColorPicker::AddButton(const char* name, const char* caption, const QRect& place,
                                        const QString& hint) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

void TfrmColorPicker::CreateEdits() {
  const struct {
    const char* Name;
    const char* Text;
    int X;
  } labels[] = {{"Label2", "R", 5}, {"Label3", "G", 50}, {"Label4", "B", 92}, {"labHex", "#", 133}};
  for (const auto& l : labels) {
    auto* label = new QLabel(l.Text, this);
    label->setObjectName(l.Name);
    label->move(l.X, 5);
    label->adjustSize();
  }
  // The order matches tags 0..3, so Decimal[tag] finds the decimal edit of any edit's channel.
  Decimal = {AddEdit("editColor1", 0, {15, 2, 27, 21}), AddEdit("editColor2", 1, {58, 2, 27, 21}),
             AddEdit("editColor3", 2, {102, 2, 27, 21}),
             AddEdit("editColor", AlphaTag, {141, 2, 32, 21})};
  // There is no hex edit for the alpha.
  Hex = {AddEdit("editHColor1", 0, {15, 25, 27, 21}), AddEdit("editHColor2", 1, {58, 25, 27, 21}),
         AddEdit("editHColor3", 2, {101, 25, 27, 21})};
  QPushButton* rgb = AddButton("Button1", ">R", {181, 2, 25, 22},
                               "Copy selected color as \"rgb(r,g,b)\" to clipboard");
  QPushButton* html = AddButton("Button2", ">H", {180, 25, 25, 22},
                                "Copy selected color as html color=\"#010101\" to clipboard");
  connect(rgb, &QPushButton::clicked, this, &TfrmColorPicker::CopyRgb);
  connect(html, &QPushButton::clicked, this, &TfrmColorPicker::CopyHtml);
  // A TClickPanel rather than a button, so its face can show the sampled colour.
  DTC_Button = new TClickPanel("DTC_Button", {133, 25, 40, 21}, this);
  DTC_Button->setText("DTC");
  DTC_Button->setToolTip(ScreenReadable ? DtcHint : DtcUnavailableHint);
  connect(DTC_Button, &TClickPanel::Clicked, this, &TfrmColorPicker::DtcClicked);
}

void TfrmColorPicker::CreateImages() {
  auto* panel1 = new QFrame(this);
  panel1->setObjectName("Panel1");
  panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel1->setGeometry(5, 51, 201, 176);
  // These positions are in Panel1's coordinates.
  imgAlpha = new TPickerImage("imgAlpha", {5, 3, AlphaBarWidth, BoxSide}, panel1);
  imgColorBox = new TPickerImage("imgColorBox", {33, 5, BoxSide, BoxSide}, panel1);
  imgColor = new TPickerImage("imgColor", {175, 3, SwatchWidth, SwatchHeight}, panel1);
  imgPal = new TPickerImage("imgPal", {175, 46, PaletteWidth, PaletteHeight}, panel1);
  imgZBar = new TPickerImage("imgZBar", {5, 149, HueBarWidth, HueBarHeight}, panel1);
  btnVar = new QToolButton(panel1);
  btnVar->setObjectName("btnVar");
  btnVar->setGeometry(175, 120, 22, 22);
  btnVar->setCheckable(true);
  btnVar->setAutoRaise(true);
  btnVar->setIcon(VariationsIcon());
  btnVar->setAccessibleName("Variations");
  // Switches the box between the hue box and the variations grid; resetting LastHue makes
  // switching back repaint the hue box even at the same hue.
  connect(btnVar, &QToolButton::toggled, this, [this](bool down) {
    State.DoVar = down;
    State.LastHue = -1;
    PaintColorPnl();
  });
}

void TfrmColorPicker::CreateFavourites() {
  auto* panel2 = new QFrame(this);
  panel2->setObjectName("Panel2");
  panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel2->setGeometry(5, 229, 201, 69);
  for (int slot = 0; slot < FavouriteCount; ++slot) {
    // Three rows of nine: slot 10 is row 1, column 1, at (27, 24).
    int row = slot / 9, column = slot % 9;
    auto* panel = new TClickPanel(QString("Panel_CC%1").arg(slot + 1),
                                  {6 + 21 * column, 3 + 21 * row, 20, 20}, panel2);
    // Only the first three columns get the hint.
    if (column < 3) panel->setToolTip(FavouriteHint);
    panel->setAccessibleName(QString("Favorite %1").arg(slot + 1));
    connect(panel, &TClickPanel::Clicked, this,
            [this, slot](Qt::MouseButton button) { FavouriteClicked(slot, button); });
    Panel_CC[slot] = panel;
    ShowFavourite(slot);
  }
}

void TfrmColorPicker::ConnectImages() {
  connect(imgColorBox, &TPickerImage::MouseDown, this,
          [this](Qt::MouseButton, QPoint at) { BoxDown(at); });
  connect(imgColorBox, &TPickerImage::MouseMove, this, [this](QPoint at) {
    if (!State.DoColor) return;
    State.BoxTo(at.x(), at.y());
    PaintColorPnl();
  });
  // Releasing ends the box drag; later moves are ignored by the DoColor check.
  connect(imgColorBox, &TPickerImage::MouseUp, this, [this] { State.DoColor = false; });
  // The hue bar follows only x, and the alpha bar only y.
  ConnectDrag(imgZBar, State.DoBar, [this](QPoint at) { State.BarTo(at.x()); });
  ConnectDrag(imgAlpha, State.DoAlpha, [this](QPoint at) { State.AlphaTo(at.y()); });
  connect(imgColor, &TPickerImage::MouseDown, this, [this](Qt::MouseButton, QPoint at) {
    // The top 19 pixels of the swatch show the old colour; a click there restores the old colour
    // and alpha, and passing false keeps them as the old values.
    if (at.y() < 19) SetColor(State.OldColor, State.OldAlpha, false);
  });
  connect(imgPal, &TPickerImage::MouseDown, this, [this](Qt::MouseButton, QPoint at) {
    // Palette colours are always opaque; passing true leaves the old colour unchanged.
    SetColor(PaletteColourAt(at.x(), at.y()), 255, true);
  });
}

void TfrmColorPicker::ConnectDrag(TPickerImage* image, bool& dragging,
                                  const std::function<void(QPoint)>& move) {
  // The move function is copied into the lambda because the reference parameter does not outlive
  // this call.
  auto to = [this, move](QPoint at) {
    move(at);
    PaintColorPnl();
  };
  // The dragging flag is captured by reference; it belongs to State, which lives as long as this
  // window and its connections.
  connect(image, &TPickerImage::MouseDown, this, [&dragging, to](Qt::MouseButton, QPoint at) {
    dragging = true;
    to(at);
  });
  connect(image, &TPickerImage::MouseMove, this, [&dragging, to](QPoint at) {
    if (dragging) to(at);
  });
  connect(image, &TPickerImage::MouseUp, this, [&dragging] { dragging = false; });
}

void TfrmColorPicker::SetColor(Colour colour, bool update) {
  State.SetColor(Resolved(colour), update);
  PaintColorPnl();
}

void TfrmColorPicker::SetColor(Colour colour, std::uint8_t alpha, bool update) {
  State.SetColor(Resolved(colour), alpha, update);
  PaintColorPnl();
}

Colour TfrmColorPicker::Resolved(Colour colour) const {
  // Any colour whose top byte matches ButtonFaceColour's top byte is taken as the button face,
  // whatever its low bytes; it becomes the window palette's button colour.
  if ((colour & 0xFF000000u) == (ButtonFaceColour & 0xFF000000u)) {
    QColor face = palette().color(QPalette::Button);
    return MakeColour(face.red(), face.green(), face.blue());
  }
  // Any other colour loses its top byte.
  return colour & 0xFFFFFF;
}

}  // namespace orbisk
