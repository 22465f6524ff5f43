#pragma once

#include "reading/sheet_in_question.h"

#include <QString>

namespace varmok::cli {

// Writes the picture of a scanned page the run could not read (the page, what was found on
// it, where the form was expected) into a folder, once a sheet, so that a question about it
// can say where to look.
class PagePictures {
  public:
    PagePictures(QString folder, int language) : folder_(std::move(folder)), language_(language) {}

    // The picture's path for the sheet in question; empty when it has none or it could not be
    // written (told on standard error).
    QString For(const SheetInQuestion* sheet);

  private:
    QString folder_;
    int language_ = 0;
    int written_ = 0;  // the sheet last written, by its place in the run
    QString path_;
};

}  // namespace varmok::cli
