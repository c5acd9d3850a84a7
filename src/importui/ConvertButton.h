#pragma once
// The conversion drop-down of the script editor's tool bar: its menu lists
// the conversion modes; a chosen entry converts the table on the clipboard,
// puts the script text back on the clipboard and inserts it at the editor's
// caret. Needs only the editor, so it works (and is tested) without the main
// window.
#include <string>

#include <QString>
#include <QToolButton>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace orbisk {

class ConvertButton : public QToolButton {
  Q_OBJECT

 public:
  // `heatmapParameter`: where the heat map's last answers live (the main
  // window keeps and stores them). Without one the button keeps its own and
  // stores them in the settings store itself.
  ConvertButton(QPlainTextEdit* editor, QString* heatmapParameter, QWidget* parent = nullptr);

  QMenu* POM_Convert() const { return Menu_; }

  // Runs the mode of a menu entry (its data is the tag); false when nothing
  // was inserted (Cancel, an unknown mode, a result too large).
  bool TB2_ConvertMultiColumn(QAction* entry);
  bool Convert(int mode);

  const QString& HeatmapParameter() const { return *Parameter_; }

 private:
  bool AskAnswers(int mode, std::vector<std::string>& answers);
  void KeepHeatmapAnswers(const std::vector<std::string>& answers);
  bool FitsTheEditor(std::size_t bytes);
  void Insert(const QString& text, bool select);

  QPlainTextEdit* Editor_;
  QMenu* Menu_;
  QString OwnParameter_;
  QString* Parameter_;
  bool StoresParameter_;
};

}  // namespace orbisk
