#include "platform/qt/PdfFile.h"

#include <cstdio>

#include <QByteArray>

namespace orbisk {

PdfFile::PdfFile() { Bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

int PdfFile::Reserve() {
  Offsets_.push_back(0);
  return static_cast<int>(Offsets_.size() - 1);
}

void PdfFile::Object(int number, std::string_view body) {
  Offsets_[static_cast<std::size_t>(number)] = Bytes_.size();
  Bytes_ += std::to_string(number);
  Bytes_ += " 0 obj\n";
  Bytes_ += body;
  Bytes_ += "\nendobj\n";
}

// qCompress puts the length in four bytes before the zlib stream.
void PdfFile::Stream(int number, std::string_view dictionary, std::string_view data) {
  const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(data.data()),
                                     static_cast<qsizetype>(data.size()), 1);
  const std::string_view zlib(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
  Offsets_[static_cast<std::size_t>(number)] = Bytes_.size();
  Bytes_ += std::to_string(number);
  Bytes_ += " 0 obj\n<<";
  Bytes_ += dictionary;
  Bytes_ += " /Length ";
  Bytes_ += std::to_string(zlib.size());
  Bytes_ += " /Filter /FlateDecode >>\nstream\n";
  Bytes_ += zlib;
  Bytes_ += "\nendstream\nendobj\n";
}

const std::string& PdfFile::Finish(int root, int info) {
  const std::size_t xref = Bytes_.size();
  Bytes_ += "xref\n0 " + std::to_string(Offsets_.size()) + "\n0000000000 65535 f \n";
  char line[24];
  for (std::size_t k = 1; k < Offsets_.size(); ++k) {
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", Offsets_[k]);
    Bytes_ += line;
  }
  Bytes_ += "trailer\n<< /Size " + std::to_string(Offsets_.size()) + " /Root " +
            std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
  return Bytes_;
}

}  // namespace orbisk
