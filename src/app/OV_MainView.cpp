// The main window's view: zoom, showing and exporting the picture, the
// pointer read-out and the direct edits of the model.
#include <optional>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/HelpWindow.h"
#include "app/HitText.h"
#include "app/OV_Main.h"
#include "app/PlotView.h"
#include "app/PointerReadout.h"
#include "app/ShellDialogs.h"
#include "app/Snapshot.h"
#include "app/ToolActions.h"
#include "app/ViewMath.h"
#include "shell/PictureExport.h"

namespace orbisk {

// The new step is kept in Zoom_ for the pointer arithmetic and given to the view. PlotBM(1) then
// only refreshes the view.
void TForm_Orbisk::ZoomIn() {
  Zoom_ = ZoomInStep(Zoom_);
  View_->SetZoom(Zoom_);
  PlotBM(1);
}

// Whatever the smaller picture no longer covers is painted white by the view.
void TForm_Orbisk::ZoomOut() {
  Zoom_ = ZoomOutStep(Zoom_);
  View_->SetZoom(Zoom_);
  PlotBM(1);
}

// Mode 2 copies a smoothed picture to the clipboard and mode 3 asks for a file to save it in. Any
// other mode only refreshes the view. With no picture rendered, nothing happens at all, not even
// the refresh.
void TForm_Orbisk::PlotBM(int mode) {
  if (BM_.Image().isNull()) return;
  View_->Refresh();
  if (mode == 2) {
    QGuiApplication::clipboard()->setImage(SmoothedCopy(BM_));
  } else if (mode == 3) {
    SaveScreenshot();
  }
}

// With Shift held the picture is saved to a file; without it, the picture goes to the clipboard.
void TForm_Orbisk::Snapshot(bool shift) { PlotBM(shift ? 3 : 2); }

void TForm_Orbisk::SaveScreenshot() {
  const QString chosen =
      Dialogs_->SaveFileName(QStringLiteral("Save screenshot as"), QStringLiteral("Bitmap (*.bmp)"));
  // An empty name writes nothing and shows no message.
  if (chosen.isEmpty()) return;
  const QString name = WithBmpExtension(chosen);
  QString error;
  if (!SaveSmoothedBmp(BM_, name, error)) {
    Dialogs_->ShowError(
        QStringLiteral("Cannot write %1:\n%2").arg(QDir::toNativeSeparators(name), error).toStdString(),
        "Orbisk");
  }
}

// PNG, BMP, SVG or PDF by the file's extension (PNG when it has none known):
// raster files hold the shown picture smoothed, vector files the graph drawn
// anew on their own device.
void TForm_Orbisk::ExportPictureFile() {
  QString name = Dialogs_->SaveFileName(
      QStringLiteral("Export picture"),
      QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;"
                     "Bitmap (*.bmp)"));
  if (name.isEmpty()) return;
  // If the extension maps to no format, ".png" is appended, so "graph.txt" is written as
  // "graph.txt.png" in PNG.
  std::optional<ExportFormat> format = ExportFormatOf(name);
  if (!format) {
    name += QStringLiteral(".png");
    format = ExportFormat::Png;
  }
  ExportSettings settings;
  settings.Format = *format;
  QString error;
  // The export is pointed at Log_, and the log is flushed into MemoLog_ whether or not the file
  // was written.
  Drawn_.Log = &Log_;
  const bool written = ExportPicture(Drawn_, BM_, name, settings, error);
  Log_.FlushInto(*MemoLog_);
  if (!written) {
    Dialogs_->ShowError(
        QStringLiteral("Cannot export %1:\n%2").arg(QDir::toNativeSeparators(name), error).toStdString(),
        "Orbisk");
  }
}

void TForm_Orbisk::ToggleToolBox() { Pages_->setVisible(!Pages_->isVisible()); }

void TForm_Orbisk::FitToWindow() {
  // The zoom is worked out from the picture size and the area's current size, so it depends on the
  // window size at the moment of the call.
  Zoom_ = FitZoom(BM_.Width(), BM_.Height(), View_->Area()->width(), View_->Area()->height());
  View_->SetZoom(Zoom_);
  PlotBM(1);
}

void TForm_Orbisk::PointerAt(QPoint areaPosition) {
  // The area position becomes a picture pixel through the scroll offsets and the zoom. The band
  // and segment read there are kept in Session_.Reader, and the segment menu and EditSegment later
  // act on that segment.
  const PixelPoint p =
      ViewToPicture(areaPosition.x(), areaPosition.y(), View_->ScrollH(), View_->ScrollV(), Zoom_);
  const Readout readout = ReadPoint(Session_.Graph, BM_.Width(), BM_.Height(), p.X, p.Y);
  Session_.Reader.TheBand = readout.Band;
  Session_.Reader.TheSegment = readout.Segment;
  std::string text = ReadoutText(readout);
  // Where a hit lies under the pointer, its description is added after three spaces.
  if (const auto hit = Hits_.At(p.X, p.Y)) text += "   " + DescribeHit(Session_, *hit);
  Panels_[1]->setText(QString::fromStdString(text));
}

void TForm_Orbisk::PickAt(QPoint areaPosition) {
  const PixelPoint p =
      ViewToPicture(areaPosition.x(), areaPosition.y(), View_->ScrollH(), View_->ScrollV(), Zoom_);
  const auto hit = Hits_.At(p.X, p.Y);
  if (!hit) return;
  // A click on a hit shows the script line it came from, as InScript maps it.
  GoToScriptLine(Problems_.InScript(hit->Source).Line);
}

void TForm_Orbisk::ShowSegmentMenu(QPoint globalPosition) {
  const ReaderState& reader = Session_.Reader;
  // Segment 0 means none. The graph may have been rebuilt since the pointer last moved, so the
  // segment must still exist.
  if (reader.TheSegment <= 0 || !Session_.Graph.HasSegment(reader.TheBand, reader.TheSegment)) {
    return;
  }
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("POM_Segment"));
  // There are three entries, one per field, and each lambda keeps its own field.
  for (const SegmentField field :
       {SegmentField::BrushColor, SegmentField::PenColor, SegmentField::PenWidth}) {
    menu.addAction(QString::fromLatin1(SegmentFieldCaption(field)), this,
                   [this, field] { EditSegment(field); });
  }
  // exec blocks until an entry is chosen or the menu is closed.
  menu.exec(globalPosition);
}

void TForm_Orbisk::EditSegment(SegmentField field) {
  const std::int32_t b = Session_.Reader.TheBand;
  const std::int32_t s = Session_.Reader.TheSegment;
  if (!Session_.Graph.HasSegment(b, s)) return;
  // The dialog starts with the segment's current value and its own number as the target.
  const SegmentEditAnswer start{
      QString::fromStdString(SegmentValueText(Session_.Graph.Bands[b], s, field)),
      QString::number(s)};
  const std::string_view targetPrompt = SegmentTargetPrompt();
  const auto answer = Dialogs_->AskSegmentEdit(
      QString::fromStdString(SegmentValuePrompt(field)),
      QString::fromUtf8(targetPrompt.data(), static_cast<qsizetype>(targetPrompt.size())), start);
  // The dialog is modal; the model may not have changed meanwhile, but the
  // band must still be there before it is written.
  if (!answer || !Session_.Graph.HasBand(b)) return;
  tBands& band = Session_.Graph.Bands[b];
  // TargetRange reads the target text against the band's segment count. The edit is applied, and
  // the picture is then rendered again.
  ApplySegmentEdit(band, TargetRange(answer->Target.toStdString(), band.SegmentNumber), field,
                   answer->Value.toStdString());
  Rerender();
}

void TForm_Orbisk::ApplyToolItem(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  // The action number is stored as user data in column 0 of the item.
  ApplyToolAction(Session_.Graph, item->data(0, Qt::UserRole).toInt());
  Rerender();
}

// One help window, kept (with its find text and place) once opened.
void TForm_Orbisk::ShowHelp() {
  // The window is found by its object name among this window's children, and a new one is made
  // only when none is found.
  auto* help = findChild<THelpWindow*>(QStringLiteral("Form_Help"));
  if (help == nullptr) help = new THelpWindow(this);
  help->show();
  help->raise();
  help->activateWindow();
}

void TForm_Orbisk::ShowInfo() {
  Dialogs_->ShowInfo(QStringLiteral("Orbisk"),
                     QStringLiteral("Orbisk\n\nA generic tool to generate circular graphs.\n"
                                    "V1.00a from 21.11.2016"));
}

}  // namespace orbisk
